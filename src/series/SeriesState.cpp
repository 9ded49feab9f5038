/*
 * Holds the single SeriesVars that callers share, created on first use.
 */
#include "series/SeriesState.h"

SeriesVars& Series()
{
    static SeriesVars vars;
    return vars;
}
