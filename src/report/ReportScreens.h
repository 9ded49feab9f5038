// Registers the pages behind the result screen that show and print the result for the
// customer: the details-of-result page, the customer-data screen and the report page.
#pragma once

void RegisterReportScreens();
