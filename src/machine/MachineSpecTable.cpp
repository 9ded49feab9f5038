// The table of the eleven machine-specification screens: each screen's items with their
// design captions and units, the rows each drive shows, the gear item, the material lists,
// the pulley option, the second picture, the counterweight note and the diameter ways.
#include "machine/MachineSpecScreens.h"

#include "job/JobState.h"

namespace {

using Rows = std::vector<int>;

// Both ends are included, so Range(3, 10) gives the eight items 3 to 10. A position in the result
// is a place in the right-hand column, counted from 0: in Range(3, 10), item 3 stands at the top
// and item 7 in place 4. A drive that needs a gap or another order therefore has its list written
// out by hand.
Rows Range(int from, int to)
{
    Rows r;
    // When from is greater than to, the loop does not run and the list stays empty, which in the
    // table means a drive that is not allowed.
    for (int k = from; k <= to; ++k)
        r.push_back(k);
    return r;
}

// Each row must stand at the index of its machine type, because MachineSpecScreenOf picks it by
// position. The gear item, both row lists and the counterweight item are indexes into that row's
// own items, so an item inserted in the middle shifts them all. In the ball screw's inverter list,
// item 9 stands in place 5, between items 4 and 5, place 10 is empty and item 10 stands in place
// 11. The rack-and-pinion lists start at 3 and the chain lists at 2, because the items before
// those are the diameter items that WayItems names.
const std::array<MachineScreenSpec, 11> Specs = {{
    {MachineCarrierCar, 3,
     {{"Weight of cart :", "kg"}, {"Max. load :", "kg"}, {"Wheel diameter :", "mm"}, {"Total gear ratio :", ""},
      {"Friction coefficient :", ""}, {"Mechanical efficiency :", ""}, {"Factor of safety :", ""},
      {"Counter weight :", "kg"}},
     {Range(0, 7), {}}, {nullptr, nullptr}, true, false, -1, DiameterWays::None},
    {MachineLift, 5,
     {{"Mass of a cage nadono :", "kg"}, {"Mass of work :", "kg"}, {"Mass of work :", "kg"}, {"Mass of counter :", "kg"},
      {"Diameter of axis :", "mm"}, {"Total gear ratio :", ""}, {"Inertia of reducer :", "kg·m²"},
      {"Mechanical efficiency :", "%"}, {"Mass of chain", "kg"}},
     {Range(0, 8), {}}, {nullptr, nullptr}, true, false, -1, DiameterWays::None},
    {MachineFan, NoGearItem,
     {{"Flow rate :", "m³/min"}, {"Pressure :", "Pa"}, {"Mechanical efficiency :", ""}, {"Factor of safety :", ""}},
     {Range(0, 3), {}}, {nullptr, nullptr}, false, true, -1, DiameterWays::None},
    {MachinePump, NoGearItem,
     {{"Flow rate :", "m³/min"}, {"Head (net) :", "m"}, {"Mechanical efficiency :", ""}, {"Factor of safety :", ""}},
     {Range(0, 3), {}}, {nullptr, nullptr}, false, true, -1, DiameterWays::None},
    {MachineTable, 8,
     {{"Diameter of table :", "mm"}, {"Width of table :", "mm"}, {"Supporting friction coefficient :", ""},
      {"Support friction radius :", "mm"}, {"Number of work :", ""}, {"Mass of work :", "kg"},
      {"Action radius of thrust of load", "mm"}, {"Load force :", "N"}, {"Total gear ratio :", ""},
      {"Inertia of reducer :", "x 10^-4 kg·m²"}, {"Mechanical efficiency :", ""}, {"Factor of safety :", ""}},
     {Range(0, 11), Range(0, 10)}, {"Material of table :", nullptr}, true, false, -1, DiameterWays::None},
    {MachineFeedRoll, 6,
     {{"Diameter of roll :", "mm"}, {"Width of roll :", "mm"}, {"Load force :", "N"}, {"Roll pressure :", "N"},
      {"Friction coefficient of guide :", ""}, {"Mass of work :", "kg"}, {"Total gear ratio :", ""},
      {"Inertia of reducer :", "x 10^-4 kg·m²"}, {"Mechanical efficiency :", ""}, {"", ""}},
     // The servo system shows item 9 just below item 1.
     {Range(0, 9), {0, 1, 9, 2, 3, 4, 5, 6, 7, 8}}, {"Material of roll :", nullptr}, true, true, -1,
     DiameterWays::None},
    {MachineMainAxis, 6,
     {{"Outside diameter of roll :", "mm"}, {"Inside diameter of roll :", "mm"}, {"Width of roll :", "mm"},
      {"Diameter of axis :", "mm"}, {"Length of axis :", "mm"}, {"Tension :", "N"}, {"Total gear ratio :", ""},
      {"Inertia of reducer :", "x 10^-4 kg·m²"}, {"Mechanical efficiency :", ""}, {"Factor of safety :", ""}},
     {Range(0, 9), Range(0, 8)}, {"Material of roll :", "Materia of axis :"}, true, true, -1, DiameterWays::None},
    {MachineBallScrew, 6,
     {{"Lead length of screw :", "mm"}, {"Length of screw :", "mm"}, {"Diameter of screw :", "mm"},
      {"Load force :", "N"}, {"Friction coefficient of guide :", ""}, {"Mass of work :", "kg"},
      {"Total gear ratio :", ""}, {"Inertia of reducer :", "x 10^-4 kg·m²"}, {"Mechanical efficiency :", ""},
      {"", "N"}, {"?", ""}, {"?", "kg"}},
     // The inverter hides item 11, puts item 10 (its counterweight) in item 11's place and
     // item 9 just above item 5.
     {Rows{0, 1, 2, 3, 4, 9, 5, 6, 7, 8, EmptyRow, 10}, Range(0, 11)}, {"Specific gravity :", nullptr}, true, true, 11,
     DiameterWays::None},
    {MachineRackPinion, 7,
     {{"Diameter of pinion :", "mm"}, {"Module :", "mm"}, {"Number of cog :", ""}, {"Width of pinion :", "mm"},
      {"Load force :", "N"}, {"Friction coefficient of guide :", ""}, {"Mass of work :", "kg"},
      {"Total gear ratio :", ""}, {"Inertia of reducer :", "x 10^-4 kg·m²"}, {"Mechanical efficiency :", ""},
      {"Counter weight :", "kg"}},
     {Rows{}, Range(3, 10)}, {nullptr, nullptr}, true, true, 10, DiameterWays::Pinion},
    {MachineConveyor, 2,
     {{"Friction coefficient of guide :", ""}, {"Mass of work :", "kg"}, {"Total gear ratio :", ""},
      {"Inertia of reducer :", "x 10^-4 kg·m²"}, {"Mechanical efficiency :", ""}, {"Diameter of pulley :", "mm"},
      {"?", "mm"}, {"Number of pulley :", ""}, {"?", "kg"}},
     // The inverter hides items 7 and 8; item 6 (its counterweight) takes item 8's place.
     {Rows{0, 1, 2, 3, 4, 5, EmptyRow, EmptyRow, 6}, Range(0, 8)}, {"Material of pulley :", nullptr}, true, false, 8, DiameterWays::None},
    {MachineChain, 7,
     {{"Diameter of sprocket :", "mm"}, {"Number of cog :", ""}, {"Width of sprocket :", "mm"},
      {"Number of sprocket :", ""}, {"Load force :", "N"}, {"Friction coefficient of guide :", ""},
      {"Mass of work :", "kg"}, {"Total gear ratio :", ""}, {"Inertia of reducer :", "x 10^-4 kg·m²"},
      {"Mechanical efficiency :", ""}, {"Counter weight :", "kg"}},
     {Rows{}, Range(2, 10)}, {nullptr, nullptr}, true, true, 10, DiameterWays::Sprocket},
}};

} // namespace

// The table holds vectors, so it is filled while the program's static objects are being
// constructed. Code that runs in the constructor of a static object in another source file cannot
// count on finding it ready; calls made from main onwards can.
const std::array<MachineScreenSpec, 11>& MachineScreenSpecs()
{
    // The caller gets the table itself and not a copy. This matters because each MachineSpecScreen
    // keeps a reference to its row for as long as it lives, and a row of a temporary copy would be
    // gone by then.
    return Specs;
}
