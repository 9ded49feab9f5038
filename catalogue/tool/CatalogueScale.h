// A catalogue made larger than the sample for measuring the selections: every file of records
// that the selections scan whole (MotSer.ldd, OtherCap.ldd, SrvMtSr.ldd, ResTorqu.ldd) holds
// `factor` times the sample's records. The extra records are copies of the sample's under
// series names of their own (" #2" to " #<factor>" appended), placed before the sample's
// records, so every search walks through them and a job on the sample's series selects
// exactly what it selects on the sample. The files of a fixed layout (series, models, input
// items, profile cells, pictures) stay as they are.
#pragma once

#include "tool/CatalogueSource.h"

#include <QString>

// Multiplies the records of *content by factor (1 leaves them as they are). False with
// *error when the factor is below 1 or a renamed series would not fit its field.
bool ScaleCatalogue(int factor, CatalogueContent* content, QString* error);
