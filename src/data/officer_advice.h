#pragma once

// The 宜 (suits) and 忌 (avoid) lists of a day officer's advice text, as
// OfficerAdviceTable writes them: "宜 a、b、c\r\n\r\n忌 d、e", the 忌 line
// missing for some officers and spaces left before some line breaks.

#include <string>
#include <string_view>
#include <vector>

struct OfficerAdvice {
    std::vector<std::string> suits;
    std::vector<std::string> avoids;

    friend bool operator==(const OfficerAdvice&, const OfficerAdvice&) = default;
};

// The items of each list in the text's order, without the spaces around
// them. A line that starts with neither 宜 nor 忌 adds nothing, nor does an
// empty item (two 、 in a row).
OfficerAdvice officerAdviceOf(std::string_view text);
