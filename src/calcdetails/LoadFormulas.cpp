#include "calcdetails/LoadFormulas.h"

void DrawLoadInertiaPainter(int16_t& fontSize)
{
    (void)fontSize;
}

void DrawLoadTorquePainter(int16_t& fontSize)
{
    (void)fontSize;
}
