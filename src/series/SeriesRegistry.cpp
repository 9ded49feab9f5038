#include "series/SeriesRegistry.h"

void RegisterSeriesScreens()
{
}
