#include "pattern/PatternScreens.h"

void RegisterPatternScreens()
{
}
