// SPDX-License-Identifier: MIT
#include "ui/Number.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace ui {

QString numberText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }
    if (value == 0) {
        return QStringLiteral("0");  // negative zero too
    }
    // std::to_chars is printf("%.7g") in the C locale whatever locale the process runs in
    // (QApplication sets the user's locale for the C library on start-up).
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString numberText(std::int64_t value) {
    return QString::number(value);
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the whole text against: sign? digits with at most one separator (at least one digit),
// then optionally e/E, sign?, digits. Gives the text in the form std::from_chars reads (no '+',
// '.' as the separator), or an empty string when it does not match.
std::string canonical(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            out += '-';
        }
        ++i;
    }
    int digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            out += c;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
            out += '.';
        } else {
            break;
        }
    }
    if (digits == 0) {
        return {};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            out += text[i];
            ++i;
        }
        int exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            ++exponentDigits;
            out += text[i];
        }
        if (exponentDigits == 0) {
            return {};
        }
    }
    if (i != text.size()) {
        return {};
    }
    return out;
}

}  // namespace

double parseNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    while (end > begin && blank(text[end - 1])) {
        --end;
    }
    const QString trimmed = text.mid(begin, end - begin);
    for (QChar c : trimmed) {
        if (c.unicode() > 0x7F) {
            return 0;  // only ASCII digits, signs, separators and 'e' can form a number
        }
    }
    const std::string number = canonical(trimmed.toStdString());
    if (number.empty()) {
        return 0;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size() ||
        !std::isfinite(value)) {
        return 0;
    }
    return value;
}

}  // namespace ui
