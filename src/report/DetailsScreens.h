// Registers the details-of-result page under its name.
#pragma once

void RegisterDetailsScreens();
