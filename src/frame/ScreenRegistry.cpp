/*
 * Maps screen names to the functions that load them, and serves the construction table in row
 * form. Both stores are built on first use, so registration does not depend on start-up order.
 */
#include "frame/ScreenRegistry.h"

#include <QHash>

#include "job/Constructions.h"

namespace {

QHash<QString, ScreenLoader>& Loaders()
{
    static QHash<QString, ScreenLoader> loaders;
    return loaders;
}

// The rows of the table of constructions in this header's form.
const std::array<MachineTableRow, ConstructionCount>& Table()
{
    static const auto table = [] {
        std::array<MachineTableRow, ConstructionCount> rows{};
        for (int t = 0; t < ConstructionCount; ++t) {
            const ConstructionRow& c = ConstructionTable[t];
            // Keeps a pointer to the name's characters, not a copy, so they must outlive the rows.
            rows[t].screen = c.Screen.data();
            for (int d = 0; d < 2; ++d) {
                rows[t].itemCount[d] = c.ItemCount[d];
                rows[t].materialCount[d] = c.MaterialCount[d];
            }
            rows[t].curOption = c.CurOption;
        }
        return rows;
    }();
    return table;
}

} // namespace

void RegisterScreen(const QString& name, ScreenLoader loader)
{
    Loaders().insert(name, std::move(loader));
}

bool IsScreenRegistered(const QString& name)
{
    return Loaders().contains(name);
}

plat::Form* LoadScreen(const QString& name)
{
    const auto it = Loaders().constFind(name);
    // An unknown name gives nullptr and adds no entry.
    return it == Loaders().constEnd() ? nullptr : (*it)();
}

const MachineTableRow& MachineTableFor(int machineType)
{
    // A type outside the table falls back to row 0, so 12 reads the same row as 0, whereas
    // MachineScreenName answers such a type with an empty name.
    return Table()[IsConstruction(machineType) ? machineType : 0];
}

QString MachineScreenName(int machineType)
{
    if (!IsConstruction(machineType))
        return {};
    return ConstructionTable[machineType].Screen;
}
