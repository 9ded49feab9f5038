// The speed-profile chart of the details-of-result page: the one-cycle profile in two halves,
// the forward half (segments 1 to 6, speeds V1 and V2 or N1 and N2) above the reverse half
// (segments 7 to 12, speeds V3 and V4 or N3 and N4), each with a "Speed" and a "Time" axis.
//
// The picture is 4725 x 6585 twips and stands at (360, -420) in a frame of 5295 x 4515 that
// clips it on screen; everything is drawn inside the part the frame shows, so the printed
// picture, which nothing clips, shows the same. The four speed marks are labels of the
// page over the chart; the levels are drawn where those labels stand.
#pragma once

#include <QImage>
#include <QPointF>

#include <array>

namespace chart {

inline constexpr double Width = 4725;   // twips
inline constexpr double Height = 6585;
// The picture's place in its frame and the part of it the frame shows (picture twips).
inline constexpr QPointF PlaceInFrame{360, -420};
inline constexpr double ShownTop = 420;
inline constexpr double ShownBottom = 420 + 4515;

// The top-left corners of the speed marks in the frame (twips) with their designed captions
// V1, V2, V3, V4; the marks are right-aligned and keep the right edges these give them.
inline constexpr std::array<QPointF, 4> MarkPlaces{{{1920, 240}, {2760, 1080}, {1935, 4020}, {2775, 3180}}};
// The heights of the four speed levels in the frame (twips): the forward levels just below
// their marks, the reverse levels just above theirs.
inline constexpr std::array<double, 4> LevelY{540, 1380, 3980, 3140};

} // namespace chart

// The chart at 240 dots per inch on a transparent ground.
QImage SpeedProfileChart();
