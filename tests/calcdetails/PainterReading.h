// What the load formula painter tests read: the recording surface that stands in for the page's
// target, and the reading of its log as rows of text.
//
// A row is what a formula line shows, read left to right: texts as they stand, a fraction as
// numerator "/" denominator right after its label, an index (a smaller text than the row's
// first) after "^", and a jump of the position along the row of 300 twips or more as
// "<+twips>". Every line of a painter starts at x 900 or left of it (a case heading at 800);
// so a text there starts a new row, unless it is a denominator right after its bar. A servo
// ball screw formula reads "JL = [ πρ/32 x BL/10^3 x  ( BD/10^3 ) ^4 + W x ( 1/2π x ...".
#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <ostream>

#include "platform/RecordingSurface.h"

namespace painter_test {

inline QStringList ReadRows(const QStringList& log)
{
    static const QRegularExpression textRe(QStringLiteral("^text (\\S+) (\\S+) \"(.*)\" \\S+ (\\S+)$"));
    static const QRegularExpression lineRe(QStringLiteral("^line (\\S+) (\\S+) (\\S+) (\\S+)$"));
    QStringList rows;
    double rowSize = 0;
    double end = 0;     // where the row's last piece ended
    bool afterBar = false;
    for (const QString& entry : log) {
        if (const auto m = lineRe.match(entry); m.hasMatch()) {
            if (m.captured(2) == m.captured(4) && !rows.isEmpty()) { // a fraction's bar
                rows.last() += QStringLiteral("/");
                end = std::max(end, m.captured(3).toDouble());
                afterBar = true;
            }
            continue;
        }
        const auto m = textRe.match(entry);
        if (!m.hasMatch())
            continue;
        const double x = m.captured(1).toDouble();
        const QString text = m.captured(3);
        const double size = m.captured(4).toDouble();
        if (rows.isEmpty() || (x <= 900 && !afterBar)) {
            rows << QString();
            rowSize = size;
            end = x;
        }
        afterBar = false;
        QString& row = rows.last();
        if (x - end >= 300)
            row += QStringLiteral("<+%1>").arg(x - end);
        if (size < rowSize)
            row += QStringLiteral("^");
        row += text;
        end = std::max(end, x + text.size() * plat::RecordingSurface::CharWidthPerPoint * size);
    }
    return rows;
}

} // namespace painter_test

// Rows print one to a line in a failure message. (Internal to each test file, so that another
// printer of these types elsewhere in the program does not clash with it.)
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
[[maybe_unused]] static void PrintTo(const QStringList& rows, std::ostream* os)
{
    *os << "{\n";
    for (const QString& row : rows)
        *os << "  \"" << row.toStdString() << "\"\n";
    *os << "}";
}
