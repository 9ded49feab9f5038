// What the calculation-details tests share: a fresh job state, an input-item catalogue of the
// test's own in a temporary folder, the page drawing on a recording surface (standing in for
// the printer when a test says so), the load formula sections replaced by one marker line
// each, and readers of the recorded log.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

#include "calcdetails/CalcPage.h"
#include "calcdetails/LoadFormulas.h"
#include "writer/CatalogWriter.h"
#include "job/JobState.h"
#include "platform/RecordingSurface.h"
#include "sizing/CatalogFiles.h"
#include "sizing/CatalogInputItems.h"
#include "support/ProgramState.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace calctest {

// One record of the input-item catalogue.
struct Item {
    const char* name;
    const char* unit;
    const char* symbol;
    int row;
};

// Writes MoInpRes.ldd into dir with the items of one drive kind and construction (numeric
// items, then material lists, in their record order).
inline void WriteInputItems(const QString& dir, int16_t driveKind, int16_t machineType, const std::vector<Item>& items)
{
    InputItemsContent c;
    for (int16_t k = 0; k < int16_t(items.size()); ++k) {
        const int r = InputItemRecNo(driveKind, machineType, k);
        ASSERT_GT(r, 0);
        if (int(c.Records.size()) < r)
            c.Records.resize(size_t(r));
        InputItemRec& rec = c.Records[size_t(r - 1)];
        rec.ItemName = QString::fromUtf8(items[size_t(k)].name);
        rec.UnitText = QString::fromUtf8(items[size_t(k)].unit);
        rec.SymbolText = QString::fromUtf8(items[size_t(k)].symbol);
        rec.TableRow = int16_t(items[size_t(k)].row);
    }
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(WriteMoInpRes(c, &bytes, &error)) << error.toStdString();
    ASSERT_TRUE(WriteFileBytes(QDir(dir).filePath(QString::fromLatin1(MoInpResFileName)), bytes, &error))
        << error.toStdString();
}

// The load formula sections as one marker line each, so the page's own layout is checked
// apart from the formulas of the constructions.
inline void MarkerInertia(int16_t& size)
{
    plat::Surface& t = CalcTarget();
    t.CurrentX = 900;
    t.CurrentY += CalcPage().LineGap;
    t.SetFontSize(size);
    t.DrawText(QStringLiteral("<load inertia>"));
}
inline void MarkerTorque(int16_t& size)
{
    plat::Surface& t = CalcTarget();
    t.CurrentX = 900;
    t.CurrentY += CalcPage().LineGap;
    t.SetFontSize(size);
    t.DrawText(QStringLiteral("<load torque>"));
}

class CalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ResetProgramState();
        SetCatalogDir(temp.path());
        CalcPageState& page = CalcPage();
        page.DrawTarget = &surface;
        page.LineGap = 248; // 0.9 x the height of "A" at 11 points on the recording surface
        page.PrinterPageBreak = {};
        page.LoadInertiaPainter = MarkerInertia;
        page.LoadTorquePainter = MarkerTorque;
    }

    void TearDown() override
    {
        CalcPageState& page = CalcPage();
        page = CalcPageState{};
        ResetProgramState();
    }

    // The recording surface stands in for the printer: its page breaks are logged as
    // "newpage"; `cancelAt` (from 1) makes that break answer as after a Cancel.
    void PrintOnSurface(int cancelAt = 0)
    {
        CalcPage().OnPrinter = true;
        CalcPage().PrinterPageBreak = [this, cancelAt] {
            ++breaks;
            if (breaks == cancelAt)
                return false;
            surface.NewPage();
            return true;
        };
    }

    QTemporaryDir temp;
    plat::RecordingSurface surface;
    int breaks = 0;
};

// A recorded text line, taken apart.
struct LoggedText {
    double x = 0;
    double y = 0;
    QString text;
    double size = 0;
};

inline bool ParseText(const QString& line, LoggedText* out)
{
    static const QRegularExpression re(QStringLiteral("^text (\\S+) (\\S+) \"(.*)\" (\\S+) (\\S+)"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return false;
    out->x = m.captured(1).toDouble();
    out->y = m.captured(2).toDouble();
    out->text = m.captured(3);
    out->size = m.captured(5).toDouble();
    return true;
}

inline std::vector<LoggedText> Texts(const QStringList& log)
{
    std::vector<LoggedText> out;
    for (const QString& line : log) {
        LoggedText t;
        if (ParseText(line, &t))
            out.push_back(t);
    }
    return out;
}

// The texts of the log joined as they stand on their lines: every text piece, in drawing
// order, with a line break wherever a piece starts at another y than the one before.
inline QString Joined(const QStringList& log)
{
    QString out;
    double y = -1e9;
    for (const LoggedText& t : Texts(log)) {
        if (t.y != y && !out.isEmpty())
            out += QLatin1Char('\n');
        out += t.text;
        y = t.y;
    }
    return out;
}

} // namespace calctest
