// Choosing a phrase's language and filling values into it.
#include "screens/phrase.h"

#include <cstdio>

namespace ww {

std::string_view say(const Phrase& p, int language) {
    switch (language) {
        case 1:
            return p.ru;
        case 3:
            return p.zh;
        default:
            return p.en;
    }
}

std::string say(const Phrase& p, int language, std::initializer_list<std::string_view> values) {
    const std::string_view pattern = say(p, language);
    std::string out;
    out.reserve(pattern.size() + 16);
    auto next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            if (next != values.end()) {
                out += *next++;
            }
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string decimalText(double value, int language) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    std::string s = buf;
    if (language == 1) {
        for (char& c : s) {
            c = c == '.' ? ',' : c;
        }
    }
    return s;
}

std::string percentText(double share, int language) {
    // A no-break space, so a line never ends between the number and its sign.
    return decimalText(share * 100.0, language) + (language == 1 ? "\u00A0%" : "%");
}

}  // namespace ww
