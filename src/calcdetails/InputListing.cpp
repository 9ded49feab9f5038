// The input listing (the machine inputs with their names, values, units and formula symbols,
// in two columns) and the result block (the selected products and the motor data).
#include <array>
#include <vector>

#include "calcdetails/CalcSections.h"
#include "calcdetails/SectionDrawing.h"
#include "common/NumberText.h"
#include "job/Constructions.h"
#include "job/JobState.h"
#include "sizing/CatalogInputItems.h"

using namespace calcdraw;

namespace {

constexpr int LeftColumnX = 900;
constexpr int RightColumnX = 5700;
constexpr int LeaderEnd = 2750;  // the dot leader ends this far right of the row's start
constexpr int SymbolAt = 4200;   // the symbol column, right of the row's start

const std::array<const char*, 10> ChainSizes = {"#25", "#35", "#40", "#50", "#60",
                                                "#80", "#100", "#120", "#140", "#160"};
const std::array<const char*, 4> Materials = {"Iron : 7850", "Copper : 8960", "Aluminum :2700",
                                              "Polyacetal :1430"};

// The exponent mark of the unit texts: the character after it is drawn as an index.
const QString ExponentMark = QStringLiteral("\uFF3E");

// Where a row of the listing stands: rows 1 to 7 in the left column, from 8 on in the right.
struct RowPlace {
    double x;
    double y;
};

RowPlace PlaceOfRow(int row, double y0)
{
    if (row < 8)
        return {double(LeftColumnX), y0 + row * Gap()};
    return {double(RightColumnX), y0 + (row - 7) * Gap()};
}

// "·name" and the dot leader up to the value column.
void DrawName(const QString& name, int16_t size, const RowPlace& at)
{
    Put(Dot + name, size, at.x, at.y);
    plat::Surface& t = Target();
    while (t.CurrentX <= at.x + LeaderEnd - t.TextWidth(Dot))
        PutMore(Dot, size);
}

// The unit in brackets; the single character after an exponent mark standing once in the
// unit is drawn as an index. "-" or nothing: no unit.
void DrawUnit(QString unit, int16_t size)
{
    if (unit.isEmpty() || unit == QStringLiteral("-"))
        return;
    if (!unit.contains(QLatin1Char('[')))
        unit.prepend(QLatin1Char('['));
    const int16_t mark = FindUniqueText(unit, ExponentMark);
    if (mark > 0) {
        const qsizetype p = mark - 1;
        DrawIndexedText(unit.left(p), unit.mid(p + 1, 1), size, Target(), CurX(), CurY());
        PutMore(unit.mid(p + 2), size);
    } else {
        PutMore(unit, size);
    }
    if (!unit.contains(QLatin1Char(']')))
        PutMore(QStringLiteral("]"), size);
}

void DrawRow(const RowPlace& at, const QString& name, const QString& value, const QString& unit,
             const QString& symbol, int16_t size)
{
    DrawName(name, size, at);
    PutMore(value, size);
    DrawUnit(unit, size);
    Put(QStringLiteral("  :") + symbol, size, at.x + SymbolAt, at.y);
}

// The value shown for material list j: the chain size on the chain, else the material's name
// and density or the typed density. An index outside its list shows nothing.
QString MaterialValue(const JobInputRec& in, int j)
{
    const int16_t index = in.MaterialIndex[size_t(j)];
    if (in.MachineType == MachineChain)
        return index >= 0 && index < int(ChainSizes.size()) ? QString::fromLatin1(ChainSizes[size_t(index)]) : QString();
    if (in.DensityFromList[size_t(j)])
        return index >= 0 && index < int(Materials.size()) ? QString::fromLatin1(Materials[size_t(index)]) : QString();
    return NumText(in.Density[size_t(j)]);
}

QString OutOfRange(const char* field)
{
    return QStringLiteral("The job's %1 is out of range.").arg(QString::fromLatin1(field));
}

} // namespace

void DrawInputListing(int16_t& fontSize)
{
    const JobState& job = Job();
    const JobInputRec& in = job.Input;
    if (in.ItemCount < 0 || in.ItemCount > int(in.MachineData.size()))
        throw CalcDrawError(OutOfRange("item count"));
    if (in.MaterialCount < 0 || in.MaterialCount > int(in.MaterialIndex.size()))
        throw CalcDrawError(OutOfRange("material count"));

    const double y0 = CurY();
    std::vector<InputItemRec> items;
    if (!ReadInputItems(in.DriveKind, in.MachineType, int16_t(in.ItemCount + in.MaterialCount), &items))
        throw CalcDrawError(QStringLiteral("%1 could not be read.").arg(QString::fromLatin1(MoInpResFileName)));

    for (int i = 0; i < int(items.size()); ++i) {
        const InputItemRec& item = items[size_t(i)];
        QString value;
        if (i < in.ItemCount)
            value = i == job.GearItemIndex ? in.GearRatioText.Text() : NumText(in.MachineData[size_t(i)]);
        else
            value = MaterialValue(in, i - in.ItemCount);
        DrawRow(PlaceOfRow(item.TableRow, y0), item.ItemName.Text(), value, item.UnitText.Text(),
                item.SymbolText.Text(), fontSize);
    }

    const RowPlace extra = PlaceOfRow(in.ItemCount + in.MaterialCount + 1, y0);
    if (in.MovePtrnKind == 3) {
        DrawRow(extra, QStringLiteral("Inclination angle"), NumText(in.InclineAngle), QStringLiteral("[\u00B0]"),
                QStringLiteral("\u03B8"), fontSize);
    } else if (in.DriveKind == DriveInverter && in.MovePtrnKind == 0) {
        const bool rpm = in.ContSpeedUnit != 0;
        DrawRow(extra, rpm ? QStringLiteral("Revolutions per minute") : QStringLiteral("Frequency"),
                NumText(in.ContSpeed), rpm ? QStringLiteral("[r/min]") : QStringLiteral("[Hz]"), QStringLiteral("N"),
                fontSize);
    }

    Target().CurrentY = y0 + 6 * Gap();
}

namespace {

// The value of a product row: the type and its number, or " -" when nothing is selected.
QString ProductText(const QString& type, const QString& amount)
{
    if (type.isEmpty())
        return QStringLiteral(" -");
    return amount.isEmpty() ? type : type + QStringLiteral(" (") + amount + QStringLiteral(")");
}

void DrawProductRow(const QString& label, const QString& value, int16_t size)
{
    Put(label, size, 900, CurY() + Gap());
    Put(QStringLiteral(":") + value, size, 2900, CurY());
}

} // namespace

void DrawResultBlock(int16_t& fontSize)
{
    const JobResultRec& r = Job().Result;
    const int16_t size = fontSize;
    Put(Dot + QStringLiteral("Selection result"), size, 800, CurY() + Gap());

    const QString kw = QStringLiteral("kW");
    const QString qty = QStringLiteral("Q'ty");
    if (Job().Input.DriveKind == DriveInverter) {
        DrawProductRow(QStringLiteral("Inverter type"), ProductText(r.DriveType.Text(), NumText(r.DriveKw) + kw), size);
        DrawProductRow(QStringLiteral("Braking unit type"),
                       ProductText(r.BrakeUnitType.Text(), QString::number(r.BrakeUnitQty) + qty), size);
        DrawProductRow(QStringLiteral("Braking resistor type"),
                       ProductText(r.BrakeResType.Text(), QString::number(r.BrakeResQty) + qty), size);
        DrawProductRow(QStringLiteral("Applied motor type"), ProductText(r.MotorType.Text(), NumText(r.MotorKw) + kw),
                       size);
    } else {
        DrawProductRow(QStringLiteral("Amplifier type"), ProductText(r.DriveType.Text(), NumText(r.DriveKw) + kw), size);
        DrawProductRow(QStringLiteral("Motor type"), ProductText(r.MotorType.Text(), NumText(r.MotorKw) + kw), size);
        DrawProductRow(QStringLiteral("Braking resistor type"), ProductText(r.BrakeResType.Text(), QString()), size);
        FeedLines(1);
    }

    Put(QStringLiteral("Rated torque of motor (TR)"), size, 5700, CurY() - 3 * Gap());
    Put(QStringLiteral(":") + Sci(r.RatedTorque) + QStringLiteral(" ") + NmUnit, size, 8200, CurY());
    Put(QStringLiteral("Maximum torque (TM)"), size, 5700, CurY() + Gap());
    Put(QStringLiteral(":") + Sci(r.MaxTorque) + QStringLiteral(" ") + NmUnit, size, 8200, CurY());
    Put(QStringLiteral("Motor inertia (JM)"), size, 5700, CurY() + Gap());
    Put(QStringLiteral(":") + Sci(r.MotorInertia), size, 8200, CurY());
    PutMore(InertiaUnit, size);
    FeedLines(3);
}
