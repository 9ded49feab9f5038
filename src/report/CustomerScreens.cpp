#include "report/CustomerScreens.h"

void RegisterCustomerScreens()
{
}
