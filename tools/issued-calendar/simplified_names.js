'use strict';
// cejs spells names in traditional characters; the program shows simplified
// ones. The table holds the characters of the names read here that differ;
// 囯 (the Taiping state's own form of 国) is written as 国, as it is today.

const SIMPLIFIED = {
  儀: '仪', 凱: '凯', 啟: '启', 國: '国', 囯: '国', 後: '后', 慶: '庆', 憲: '宪', 曆: '历',
  樂: '乐', 監: '监', 禎: '祯', 紹: '绍', 統: '统', 緒: '绪', 聖: '圣', 聰: '聪', 華: '华',
  萬: '万', 豐: '丰', 遜: '逊', 韓: '韩', 順: '顺', 魯: '鲁',
};

function simplified(text) {
  return [...text].map((character) => SIMPLIFIED[character] || character).join('');
}

module.exports = { simplified };
