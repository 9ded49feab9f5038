#include "report/DetailsScreens.h"

void RegisterDetailsScreens()
{
}
