#include "common/NumberText.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "common/TextProcs.h"

namespace {

QString PrintG(double v, int digits)
{
    // Not a number or infinite (a job file may hold any four bytes): no text, so a box that
    // shows the value reads as empty and is entered anew under its rules.
    if (!std::isfinite(v))
        return QString();
    if (v == 0)
        return QStringLiteral("0"); // also minus zero
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    return QString::fromLatin1(buf);
}

bool IsBlank(QChar c) { return c == QLatin1Char(' '); }
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The significant digits of |v| as 15 decimal digits and the power of ten of the first one.
void Decimal15(double v, std::string* digits, int* exp10)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    // "d.dddddddddddddde+XX"
    std::string s(buf);
    const size_t e = s.find('e');
    *digits = s.substr(0, 1) + s.substr(2, e - 2);
    *exp10 = std::stoi(s.substr(e + 1));
}

} // namespace

QString NumText(float v) { return PrintG(static_cast<double>(v), 7); }

QString NumText(double v) { return PrintG(v, 15); }

bool ParseNumber(const QString& text, double* value)
{
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n && IsBlank(text[i]))
        ++i;
    int end = n;
    while (end > i && IsBlank(text[end - 1]))
        --end;
    const int start = i;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int mantissaDigits = 0;
    while (i < end && IsDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < end && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < end && IsDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        int expDigits = 0;
        while (i < end && IsDigit(text[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != end)
        return false;
    // The grammar is checked above; the C locale converts, whatever the user's locale.
    bool ok = false;
    const double v = QLocale::c().toDouble(QStringView(text).mid(start, end - start), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

bool ParseSingle(const QString& text, float* value)
{
    double d = 0;
    if (!ParseNumber(text, &d))
        return false;
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    *value = static_cast<float>(d);
    return true;
}

void RoundDigitsHalfUp(std::string* digits, int keep, int* exp10)
{
    if (keep < 0 || keep >= static_cast<int>(digits->size()))
        return;
    const bool up = (*digits)[static_cast<size_t>(keep)] >= '5';
    digits->resize(static_cast<size_t>(keep));
    if (!up)
        return;
    int k = keep - 1;
    while (k >= 0 && (*digits)[static_cast<size_t>(k)] == '9') {
        (*digits)[static_cast<size_t>(k)] = '0';
        --k;
    }
    if (k >= 0) {
        ++(*digits)[static_cast<size_t>(k)];
    } else {
        digits->insert(digits->begin(), '1');
        ++*exp10;
    }
}

QString FormatNumber(double v, const QString& format)
{
    // The pattern: digit places before the point, the point, digit places after it.
    int intZeros = 0;
    int fracPlaces = 0;
    int fracMandatory = 0;
    bool point = false;
    bool valid = !format.isEmpty();
    for (QChar c : format) {
        if (c == QLatin1Char('.')) {
            if (point)
                valid = false;
            point = true;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!point) {
                if (c == QLatin1Char('0'))
                    ++intZeros;
            } else {
                ++fracPlaces;
                if (c == QLatin1Char('0'))
                    fracMandatory = fracPlaces;
            }
        } else {
            valid = false;
        }
    }
    if (!valid || !std::isfinite(v))
        return NumText(v);

    std::string digits;
    int exp10 = 0;
    Decimal15(v, &digits, &exp10);
    // Keep the digits down to the last decimal place, rounding on the next digit.
    const int keep = exp10 + 1 + fracPlaces;
    if (keep < 0) {
        digits = "0";
        exp10 = 0;
    } else if (keep < static_cast<int>(digits.size())) {
        RoundDigitsHalfUp(&digits, keep, &exp10);
        if (digits.empty()) {
            digits = "0";
            exp10 = 0;
        }
    }
    // The digit of the power of ten p, or 0 beyond the kept digits.
    auto digitAt = [&](int p) -> char {
        const int idx = exp10 - p;
        return idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(idx)] : '0';
    };

    std::string whole;
    for (int p = exp10; p >= 0; --p)
        whole += digitAt(p);
    size_t lead = 0;
    while (lead < whole.size() && whole[lead] == '0')
        ++lead;
    whole.erase(0, lead);
    while (static_cast<int>(whole.size()) < intZeros)
        whole.insert(whole.begin(), '0');

    std::string frac;
    for (int i = 1; i <= fracPlaces; ++i)
        frac += digitAt(-i);
    while (static_cast<int>(frac.size()) > fracMandatory && frac.back() == '0')
        frac.pop_back();

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = (v < 0 && !zero) ? "-" : "";
    out += whole;
    if (point)
        out += "." + frac;
    return QString::fromStdString(out);
}

QString FormatSciNumber(float x)
{
    if (x == 0)
        return QStringLiteral("0");
    if (!std::isfinite(x))
        return NumText(x);
    // The classic Format reads a Single through its own seven significant digits, so the
    // rounding works on those digits: halves away from zero.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(x)));
    std::string s(buf); // "d.dddddde+XX"
    const size_t e = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    int exp10 = std::stoi(s.substr(e + 1));
    RoundDigitsHalfUp(&digits, 3, &exp10);
    QString out = QStringLiteral("%1%2.%3E%4%5")
                      .arg(x < 0 ? QStringLiteral("-") : QString())
                      .arg(QLatin1Char(digits[0]))
                      .arg(QString::fromLatin1(digits.substr(1, 2)))
                      .arg(exp10 < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                      .arg(std::abs(exp10));
    const int16_t cut = FindUniqueText(out, QStringLiteral("E+0"));
    if (cut > 0)
        out = out.left(cut - 1);
    return out;
}
