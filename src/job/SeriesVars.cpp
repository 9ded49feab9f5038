/*
 * Holds the one shared SeriesVars, built on the first call.
 */
#include "job/SeriesVars.h"

SeriesVars& Series()
{
    static SeriesVars vars;
    return vars;
}
