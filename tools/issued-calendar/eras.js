'use strict';
// Which eras of cejs the generator reads: the reigns whose calendars were in
// force (their month tables give the issued months), and the eras that ran
// beside them, which only the table of eras lists.

// The Ming court's reigns, 洪武 to 崇禎 (洪武 counted on by 成祖 in 1402 after
// he set 建文 aside); their tables hold the months of 1368..1644.
const MING_REIGNS = [
  '明洪武', '明建文', '明成祖洪武', '明永樂', '明洪熙', '明宣德', '明正統', '明景泰', '明天順',
  '明成化', '明弘治', '明正德', '明嘉靖', '明隆慶', '明萬曆', '明泰昌', '明天啟', '明崇禎',
];

// The Qing court's reigns from its first almanac; 順治 also fills the months
// of 1644 after 崇禎's end.
const QING_REIGNS = [
  '清順治', '清康熙', '清雍正', '清乾隆', '清嘉慶', '清道光', '清咸豐', '清同治', '清光緒', '清宣統',
];

// cejs's lunar calendar of the Republic and after, from 1912-02-18.
const REPUBLIC_CALENDAR = '中曆';

// Eras beside the reigns above, within 1368..1949, as cejs names them.
const CONCURRENT_ERAS = [
  '元至正', '北元宣光', '北元天元',
  '後金天命', '後金天聰', '清崇德',
  '大順永昌', '大西大順',
  '南明弘光', '南明隆武', '南明紹武', '南明監國', '南明定武', '南明永曆',
  // 太平天国 kept the Qing calendar in its first year and its own from the
  // second; cejs holds the two as two eras.
  '太平天囯', '太平天囯2年', '中華帝國洪憲', '大清宣統',
];

const REPUBLIC_ERA = '中華民國';
const REPUBLIC_ERA_NAME = '民国';

// cejs counts 民國 on without end (it is still counted in Taiwan); on the
// mainland it ended when the common era was adopted from 1949-10-01.
const REPUBLIC_LAST_DAY = '1949-09-30';

module.exports = {
  MING_REIGNS, QING_REIGNS, REPUBLIC_CALENDAR, CONCURRENT_ERAS, REPUBLIC_ERA, REPUBLIC_ERA_NAME, REPUBLIC_LAST_DAY,
};
