#include "calcdetails/CalcPage.h"

#include "platform/Surface.h"

CalcPageState& CalcPage()
{
    static CalcPageState state;
    return state;
}

double NextLineY(int k)
{
    const CalcPageState& page = CalcPage();
    return page.DrawTarget ? page.DrawTarget->CurrentY + k * page.LineGap : 0;
}
