/*
 * Passes registration on to the details module, then the customer module.
 */
#include "report/ReportScreens.h"

#include "report/CustomerScreens.h"
#include "report/DetailsScreens.h"

void RegisterReportScreens()
{
    RegisterDetailsScreens();
    RegisterCustomerScreens();
}
