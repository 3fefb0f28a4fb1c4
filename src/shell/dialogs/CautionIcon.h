#pragma once
// The platform's caution (warning) icon, drawn at the top-left corner of a canvas.
class QLabel;
namespace CautionIcon {
void PaintInto(QLabel* canvas);
}
