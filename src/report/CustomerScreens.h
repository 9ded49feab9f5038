// Registers the customer-data screen and the report page under their names.
#pragma once

void RegisterCustomerScreens();
