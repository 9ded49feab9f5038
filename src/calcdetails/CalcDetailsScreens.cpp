#include "calcdetails/CalcDetailsScreens.h"

void RegisterCalcDetailsScreens()
{
}
