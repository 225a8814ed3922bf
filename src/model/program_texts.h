#pragma once

// The program's own fixed texts, which the window, its text panel and its
// title share.

#include <string>
#include <string_view>

// The maker's web address: the caption and target of the web link, and the
// address the wordmark press shows. A reserved example domain until the
// project has a home page of its own.
inline constexpr std::string_view makerAddress = "https://varnadel.example.com";

// The window's title: the product's name and the maker's address.
inline std::string windowTitleText()
{
    return "VarnadelV3.9-绿色特别版 " + std::string(makerAddress);
}

// What the program shows and the years each part covers, in the text panel
// until the day's advice is asked for.
inline constexpr std::string_view aboutText =
    "本软件包括阳历、阴历、闰年、闰月、各种节日、节气、天干地支、属相、星座、星期、传统黄道吉日（黄色）和28星宿的显示，"
    "每日宜忌提示以及打印月历等。\n\n"
    "公元纪年：0100年-9999年；阴历纪年：1881年-2060年；干支纪年：1901年-2048年。";
