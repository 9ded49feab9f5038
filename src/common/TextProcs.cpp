#include "common/TextProcs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/NumberText.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"

namespace {

QString CutAtZero(const QString& text)
{
    const qsizetype z = text.indexOf(QChar(0));
    return z < 0 ? text : text.left(z);
}

// Only blanks are trimmed, never tabs or other white space.
QString TrimLeftBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString TrimRightBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

float EntryValue(const QString& entry)
{
    float v = 0;
    ParseSingle(entry, &v);
    return v;
}

// The index at which v goes among the entries from first on.
template <typename TextAt>
int SortedIndex(int count, float v, int first, TextAt textAt)
{
    first = std::clamp(first, 0, count);
    for (int i = count; i >= first + 1; --i)
        if (EntryValue(textAt(i - 1)) < v)
            return i;
    return first;
}

} // namespace

QString TrimFixedText(const QString& text) { return TrimText(CutAtZero(text)); }

QString RTrimFixedText(const QString& text) { return TrimRightBlanks(CutAtZero(text)); }

QString TrimText(const QString& text) { return TrimRightBlanks(TrimLeftBlanks(text)); }

QString CutLastChar(const QString& text) { return text.isEmpty() ? text : text.left(text.size() - 1); }

bool CheckDataFile(const QString& path)
{
    if (QFileInfo(path).isFile())
        return true;
    plat::MsgBox(path + QStringLiteral("\r\nThe file is not found. "), plat::MsgIcon::Exclamation, plat::MsgButtons::Ok,
                 QStringLiteral("File error"));
    return false;
}

int16_t FindComboText(const QString& text, const QComboBox* box)
{
    if (text.isEmpty() || !box)
        return -1;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int16_t>(i);
    return -1;
}

int16_t FindListText(const QString& text, const QListWidget* box)
{
    if (text.isEmpty() || !box)
        return -1;
    for (int i = 0; i < box->count(); ++i)
        if (box->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int16_t>(i);
    return -1;
}

void InsertSortedItem(QComboBox* box, float v, int16_t first)
{
    const int at = SortedIndex(box->count(), v, first, [box](int i) { return box->itemText(i); });
    box->insertItem(at, NumText(v));
}

void InsertSortedItem(QListWidget* box, float v, int16_t first)
{
    const int at = SortedIndex(box->count(), v, first, [box](int i) { return box->item(i)->text(); });
    box->insertItem(at, NumText(v));
}

int16_t FitLabelFont(int limitTwips, QLabel* label)
{
    QFont font = label->font();
    double size = font.pointSizeF();
    if (size <= 0) // a font given in pixels
        size = QFontInfo(font).pointSizeF();
    label->adjustSize();
    while (size > 2 && plat::ToTwipsX(label->width()) > limitTwips) {
        size = std::max(2.0, size - 1);
        font.setPointSizeF(size);
        label->setFont(font);
        label->adjustSize();
    }
    return static_cast<int16_t>(std::nearbyint(size));
}

int16_t FindUniqueText(const QString& text, const QString& part)
{
    if (part.isEmpty())
        return 0;
    const qsizetype p = text.indexOf(part, 0, Qt::CaseInsensitive);
    if (p < 0)
        return 0;
    if (text.indexOf(part, p + 1, Qt::CaseInsensitive) >= 0)
        return -1;
    return static_cast<int16_t>(p + 1);
}

QString GetFileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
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
