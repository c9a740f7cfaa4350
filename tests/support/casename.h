#pragma once

#include <QString>

#include <cctype>
#include <map>
#include <string>

// A test case name spelled from a case's text, the same in every build and readable in CTest's
// list: letters and digits stay, a blank becomes "_", a few signs become words, any other
// character its code point ("U00B5"), and no text at all "Empty".
inline std::string caseName(const QString& text)
{
    static const std::map<char32_t, std::string> words = {{U' ', "_"},     {U'<', "Lt"},  {U'>', "Gt"},
                                                          {U'*', "Star"},  {U'.', "Dot"}, {U'-', "Dash"},
                                                          {U'/', "Slash"}};
    std::string name;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80 && std::isalnum(int(c)))
            name += char(c);
        else if (const auto word = words.find(c); word != words.end())
            name += word->second;
        else
            name += QStringLiteral("U%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper().toStdString();
    }
    return name.empty() ? "Empty" : name;
}
