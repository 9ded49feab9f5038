/*
 * Turns the machine inputs of a job into a display table, taking item names, units, symbols and
 * row positions from the catalogue and the values from the job. FillInputTable runs three steps in
 * order, numeric items, materials and one optional motion row, and the first that fails ends the
 * filling with Complete false. MachinePicture separately loads the image for a drive and machine
 * type.
 */
#include "report/MachineTable.h"

#include "common/FormulaDrawing.h"
#include "common/NumberText.h"
#include "job/JobState.h"
#include "sizing/CatalogFiles.h"
#include "sizing/CatalogImage.h"
#include "sizing/CatalogInputItems.h"
#include "sizing/ChainSizes.h"

namespace {

// The position is the MaterialIndex stored in the job, so reordering the names would change what
// existing jobs show.
const char* const MaterialNames[] = {"Iron", "Copper", "Aluminum", "Polyacetal"};

// The row of a catalogue item, or -1 when its TableRow lies outside the table.
int RowOf(const InputItemRec& rec)
{
    // TableRow counts from 1, so 1 gives row 0, and 0 gives -1, which callers treat as failure.
    const int row = rec.TableRow - 1;
    return row >= 0 && row < InputTableRows ? row : -1;
}

QString UnitOrDash(const InputItemRec& rec)
{
    const QString unit = rec.UnitText.Text();
    return unit == QLatin1String("-") ? QStringLiteral("-") : unit;
}

void SetSymbol(InputTableRow& row, const InputItemRec& rec)
{
    row.Symbol = SymbolCaptionText(rec.SymbolText.Text());
    row.SymbolCaption = true;
}

bool FillNumericItems(const JobState& job, InputTable& table)
{
    const JobInputRec& in = job.Input;
    for (int k = 0; k < in.ItemCount; ++k) {
        InputItemRec rec;
        // The bound is tested before the catalogue is read and before MachineData[k] is used
        // below, so a count larger than the array ends the filling.
        if (k >= int(in.MachineData.size()) || !ReadInputItem(in.DriveKind, in.MachineType, int16_t(k), &rec))
            return false;
        const int r = RowOf(rec);
        if (r < 0)
            return false;
        InputTableRow& row = table.Rows[size_t(r)];
        row.Item = rec.ItemName.Text() + QLatin1Char(':');
        const QString unit = UnitOrDash(rec);
        row.Unit = unit;
        row.FitUnit = unit != QLatin1String("-");
        SetSymbol(row, rec);
        // The gear item shows its ratio as the stored text, not as a number formatted from
        // MachineData.
        row.Value = k == job.GearItemIndex ? in.GearRatioText.Text() : NumText(in.MachineData[size_t(k)]);
    }
    return true;
}

bool FillMaterials(const JobState& job, InputTable& table)
{
    const JobInputRec& in = job.Input;
    for (int j = 0; j < in.MaterialCount; ++j) {
        InputItemRec rec;
        if (j >= int(in.MaterialIndex.size()) ||
            !ReadInputItem(in.DriveKind, in.MachineType, int16_t(in.ItemCount + j), &rec))
            return false;
        const int r = RowOf(rec);
        if (r < 0)
            return false;
        InputTableRow& row = table.Rows[size_t(r)];
        row.Item = rec.ItemName.Text() + QLatin1Char(':');
        const int index = in.MaterialIndex[size_t(j)];
        // For a chain machine MaterialIndex selects a chain size, not a material, so this case
        // comes before the density and name cases.
        if (in.MachineType == MachineChain) {
            // A size outside the list has no name of its own to show.
            row.Value = index >= 0 && index < ChainSizeCount ? QString::fromLatin1(ChainSizeTable[size_t(index)].Name)
                                                             : QStringLiteral("-");
            row.Unit = QStringLiteral("-");
        } else if (!in.DensityFromList[size_t(j)]) {
            row.Value = NumText(in.Density[size_t(j)]);
            row.Unit = UnitOrDash(rec);
        } else if (index >= 0 && index < 4) {
            row.Value = QString::fromLatin1(MaterialNames[index]);
            row.Unit = QStringLiteral("-");
        }
        SetSymbol(row, rec);
    }
    return true;
}

bool FillExtraRow(const JobState& job, InputTable& table)
{
    const JobInputRec& in = job.Input;
    const bool inclined = in.MovePtrnKind == 3;
    const bool continuous = in.MovePtrnKind == 0 && in.DriveKind == DriveInverter;
    // Having no extra row to show counts as success.
    if (!inclined && !continuous)
        return true;
    // The row comes from the counts, not from a catalogue TableRow. With 3 items and 1 material it
    // is index 4, which is free only while the catalogue numbers its rows without gaps.
    const int r = int(in.ItemCount) + int(in.MaterialCount);
    if (r < 0 || r >= InputTableRows)
        return false;
    InputTableRow& row = table.Rows[size_t(r)];
    if (inclined) {
        row.Item = QStringLiteral("Inclination angle :");
        row.Unit = SymbolCaptionText(QStringLiteral("°"));
        row.UnitSymbol = true;
        row.Symbol = SymbolCaptionText(QStringLiteral("θ"));
        row.SymbolCaption = true;
        row.Value = NumText(in.InclineAngle);
    } else {
        const bool hertz = in.ContSpeedUnit == 0;
        row.Item = hertz ? QStringLiteral("Frequency:") : QStringLiteral("Revolutions per minute :");
        row.Unit = hertz ? QStringLiteral("Hz") : QStringLiteral("r/min");
        row.Symbol = QStringLiteral("N");
        row.Value = NumText(in.ContSpeed);
    }
    return true;
}

} // namespace

InputTable FillInputTable(const JobState& job)
{
    InputTable table;
    if (!CatalogFilePresent(QString::fromLatin1(MoInpResFileName))) {
        table.Complete = false;
        return table;
    }
    // The && stops at the first failure. Rows filled up to then stay in the table, so callers must
    // look at Complete.
    table.Complete = FillNumericItems(job, table) && FillMaterials(job, table) && FillExtraRow(job, table);
    return table;
}

// Returns a null image when the pair has no picture number, when no bytes are read, or when Qt
// can't decode them.
QImage MachinePicture(int16_t driveKind, int16_t machineType)
{
    const int n = PictureNumber(driveKind, machineType);
    if (n < 0)
        return QImage();
    const QByteArray bytes = ReadMachinePicture(n);
    if (bytes.isEmpty())
        return QImage();
    return QImage::fromData(bytes);
}
