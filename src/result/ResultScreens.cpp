#include "result/ResultScreens.h"

void RegisterResultScreens()
{
}
