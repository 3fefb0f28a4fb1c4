/*
 * Paints the program's dice, icons and splash with QPainter instead of reading image files. An
 * accessor at the end asks Kept for a resource number; Kept looks in the table behind Slot and, on
 * a miss, has Load pick the drawing routine, masks white out if asked, and stores the result.
 * Later calls return the stored picture. Load can also be called directly, and then it draws
 * afresh and stores nothing. Pixmaps need a living application object, so no picture may be asked
 * for before it exists.
 */
#include "shell/AppPictures.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace {

// Goes up once per picture drawn by Load, so a picture served from the table leaves it unchanged.
int g_loads = 0;

// The die routines give their corners and label boxes as fixed coordinates in this 48-pixel
// square, so changing the size alone does not scale the drawings.
constexpr int kDieSize = 48;

// Corners lie 360 / corners degrees apart. Since y grows downwards, -90 puts the first corner at
// the top and the rest follow clockwise: six corners of radius 22 about (24, 24) start at (24, 2),
// then about (43, 13).
QPolygonF RegularPolygon(QPointF centre, double radius, int corners, double startDegrees)
{
    QPolygonF p;
    for (int i = 0; i < corners; ++i) {
        // 360.0 keeps the division in floating point, so corner counts that do not divide 360 are
        // still evenly spaced.
        const double a = (startDegrees + 360.0 * i / corners) * M_PI / 180.0;
        p << QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    return p;
}

// Dice are drawn on a transparent ground, so they sit on a button of any colour.
QPixmap BlankDie()
{
    QPixmap pm(kDieSize, kDieSize);
    // A new pixmap's contents are undefined until it is filled.
    pm.fill(Qt::transparent);
    return pm;
}

void DrawLabel(QPainter& p, const QRectF& box, const QString& text, int pixelSize)
{
    QFont f;
    f.setBold(true);
    // A size in pixels keeps the label in proportion to the die whatever the screen's resolution.
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

// One die face: a filled outline shape, optional inner facet lines, and the number of sides.
QPixmap DrawDie(const QPolygonF& outline, const QList<QLineF>& facets, QColor fill, const QString& label,
                const QRectF& labelBox, int labelSize)
{
    QPixmap pm = BlankDie();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, kDieSize, kDieSize);
    g.setColorAt(0, fill.lighter(135));
    g.setColorAt(1, fill.darker(130));
    p.setBrush(g);
    p.setPen(QPen(fill.darker(220), 2));
    p.drawPolygon(outline);
    // Thinner and less dark than the outline's pen, so the facets stay secondary to the shape.
    p.setPen(QPen(fill.darker(170), 1));
    for (const QLineF& l : facets)
        p.drawLine(l);
    // Drawn last, so that the label lies over the facet lines.
    DrawLabel(p, labelBox, label, labelSize);
    return pm;
}

QPixmap FourSidedPicture()
{
    // The label box is centred at y 30, below the middle of the picture, where the triangle is
    // wide enough for the figure.
    const QPolygonF t{QPointF(24, 3), QPointF(45, 43), QPointF(3, 43)};
    return DrawDie(t, {}, QColor(200, 60, 50), QStringLiteral("4"), QRectF(3, 18, 42, 24), 18);
}

QPixmap SixSidedPicture()
{
    // This die shows two columns of three pips instead of a number, so it does not go through
    // DrawDie.
    QPixmap pm = BlankDie();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill(235, 235, 225);
    p.setBrush(fill);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawRoundedRect(QRectF(5, 5, 38, 38), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    for (double x : {15.0, 33.0})
        for (double y : {14.0, 24.0, 34.0})
            p.drawEllipse(QPointF(x, y), 3.2, 3.2);
    return pm;
}

QPixmap EightSidedPicture()
{
    const QPolygonF d{QPointF(24, 2), QPointF(44, 24), QPointF(24, 46), QPointF(4, 24)};
    return DrawDie(d, {QLineF(4, 24, 44, 24)}, QColor(50, 120, 200), QStringLiteral("8"), QRectF(4, 8, 40, 18),
                   15);
}

QPixmap TenSidedPicture(const QString& label, QColor fill)
{
    const QPolygonF k{QPointF(24, 2), QPointF(45, 20), QPointF(24, 46), QPointF(3, 20)};
    return DrawDie(k, {QLineF(3, 20, 24, 30), QLineF(45, 20, 24, 30), QLineF(24, 30, 24, 46)}, fill, label,
                   QRectF(8, 8, 32, 20), label.size() > 2 ? 11 : 14);
}

QPixmap TwelveSidedPicture()
{
    const QPolygonF outer = RegularPolygon(QPointF(24, 24), 22, 10, -90);
    const QPolygonF inner = RegularPolygon(QPointF(24, 25), 12, 5, -90);
    QList<QLineF> facets;
    for (int i = 0; i < 5; ++i) {
        // The modulo closes the ring, joining corner 4 back to corner 0.
        facets << QLineF(inner[i], inner[(i + 1) % 5]);
        // Outer corners are 36 degrees apart and inner ones 72, so inner corner i faces outer
        // corner 2 * i: inner 1 and outer 2 both lie at -18 degrees.
        facets << QLineF(inner[i], outer[2 * i]);
    }
    return DrawDie(outer, facets, QColor(130, 70, 170), QStringLiteral("12"), QRectF(12, 14, 24, 22), 13);
}

QPixmap TwentySidedPicture()
{
    const QPolygonF hex = RegularPolygon(QPointF(24, 24), 22, 6, -90);
    const QPolygonF tri{QPointF(24, 11), QPointF(36, 32), QPointF(12, 32)};
    QList<QLineF> facets;
    for (int i = 0; i < 3; ++i)
        facets << QLineF(tri[i], tri[(i + 1) % 3]);
    // Each triangle corner is joined to three neighbouring hexagon corners; hexagon corners 1, 3
    // and 5 are each shared by two triangle corners.
    facets << QLineF(tri[0], hex[0]) << QLineF(tri[1], hex[2]) << QLineF(tri[2], hex[4]) << QLineF(tri[1], hex[1])
           << QLineF(tri[2], hex[5]) << QLineF(tri[0], hex[5]) << QLineF(tri[0], hex[1]) << QLineF(tri[1], hex[3])
           << QLineF(tri[2], hex[3]);
    return DrawDie(hex, facets, QColor(40, 150, 90), QStringLiteral("20"), QRectF(12, 16, 24, 16), 12);
}

QPixmap ArrowPicture()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF a{QPointF(3, 12), QPointF(17, 12), QPointF(17, 4), QPointF(29, 16),
                      QPointF(17, 28), QPointF(17, 20), QPointF(3, 20)};
    p.setBrush(QColor(60, 150, 60));
    p.setPen(QPen(QColor(20, 80, 20), 1.5));
    p.drawPolygon(a);
    return pm;
}

// The two small pictures whose white shows the background: drawn without smoothing, so no pale
// edge pixels stay around the shape once white is masked out.
QPixmap FolderPicture()
{
    QPixmap pm(16, 16);
    // White is the colour masked out later, so no part of the folder itself may be pure white.
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(120, 90, 20));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(1, 3, 6, 2);
    p.drawRect(1, 5, 13, 8);
    p.setPen(QColor(250, 225, 130));
    p.drawLine(2, 6, 13, 6);
    return pm;
}

QPixmap UpDirArrowPicture()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(30, 30, 30));
    p.setBrush(QColor(30, 30, 30));
    const QPolygon head{QPoint(8, 1), QPoint(14, 7), QPoint(2, 7)};
    p.drawPolygon(head);
    p.drawRect(6, 7, 3, 7);
    return pm;
}

QPixmap SplashPicture()
{
    const int w = 641;
    const int h = 550;
    QPixmap pm(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(18, 24, 48));
    sky.setColorAt(0.6, QColor(10, 12, 26));
    sky.setColorAt(1.0, QColor(0, 0, 0));
    // The gradient covers the whole pixmap, which is why it is not filled beforehand.
    p.fillRect(0, 0, w, h, sky);

    // Faint dice shapes scattered over the backdrop.
    p.setPen(QPen(QColor(70, 90, 140, 90), 2));
    p.setBrush(Qt::NoBrush);
    struct Ghost { double x, y, r; int corners; double turn; };
    const Ghost ghosts[] = {{70, 90, 40, 6, -90}, {575, 110, 34, 3, -90}, {90, 430, 30, 4, 0},
                            {560, 420, 38, 5, -90}, {600, 270, 22, 6, 0}, {40, 260, 20, 3, 90}};
    for (const Ghost& g : ghosts)
        p.drawPolygon(RegularPolygon(QPointF(g.x, g.y), g.r, g.corners, g.turn));

    // The oak-framed mirror that holds the oracle's answers.
    const QPointF centre(320, 266);
    // The gradient's radius is 150 and the ellipse reaches 112 vertically, so top and bottom end
    // near the 0.7 stop, while the sides go past 150 and keep the last colour.
    QRadialGradient glass(centre, 150);
    glass.setColorAt(0.0, QColor(70, 90, 130));
    glass.setColorAt(0.7, QColor(25, 35, 65));
    glass.setColorAt(1.0, QColor(10, 14, 30));
    p.setBrush(glass);
    p.setPen(QPen(QColor(120, 78, 36), 14));
    p.drawEllipse(centre, 175, 112);
    // The 14-pixel frame spans radii 168 to 182 across; the thin rings at 184 and 166 edge it
    // outside and inside.
    p.setPen(QPen(QColor(205, 165, 80), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 184, 121);
    p.drawEllipse(centre, 166, 103);

    // Title and subtitle.
    QFont title(QStringLiteral("Serif"));
    title.setPixelSize(58);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(225, 185, 90));
    p.drawText(QRect(0, 40, w, 80), Qt::AlignCenter, QStringLiteral("Oakenmirror"));
    QFont sub;
    sub.setPixelSize(17);
    p.setFont(sub);
    p.setPen(QColor(190, 200, 225));
    p.drawText(QRect(0, 112, w, 28), Qt::AlignCenter, QStringLiteral("Character tools for d20 games"));
    QFont hint;
    hint.setPixelSize(12);
    hint.setItalic(true);
    p.setFont(hint);
    p.setPen(QColor(150, 160, 190));
    p.drawText(QRect(0, 382, w, 20), Qt::AlignCenter, QStringLiteral("Ask the mirror a question..."));
    return pm;
}

QPixmap Transparent(QPixmap pm)
{
    // Only exact white becomes transparent; a nearly white pixel stays opaque.
    pm.setMask(pm.createMaskFromColor(Qt::white, Qt::MaskInColor));
    return pm;
}

// The kept pictures, by resource number. Held on the heap and released when the application object
// goes, since a pixmap must not outlive it.
QPixmap*& Slot(int resourceNumber)
{
    static QPixmap* kept[16] = {};
    static bool routineAdded = false;
    if (!routineAdded) {
        routineAdded = true;
        // The table is static, so the lambda needs no capture and converts to the plain function
        // pointer that qAddPostRoutine takes.
        qAddPostRoutine([] {
            for (QPixmap*& s : kept) {
                delete s;
                s = nullptr;
            }
        });
    }
    // Numbers must lie in 168 to 183 to fit the 16 entries: 168 is entry 0, 179 is entry 11.
    return kept[resourceNumber - 168];
}

// A picture kept after its first successful load; a failed load keeps nothing and is tried again.
QPixmap Kept(int resourceNumber, bool transparent)
{
    // A reference to the table's own pointer, so the assignment below fills the table.
    QPixmap*& slot = Slot(resourceNumber);
    if (slot)
        return *slot;
    QPixmap pm = AppPictures::Load(resourceNumber);
    if (pm.isNull())
        return pm;
    // Masking happens before storing, so it is done once per picture, and the flag has no effect
    // on later calls.
    slot = new QPixmap(transparent ? Transparent(pm) : pm);
    return *slot;
}

} // namespace

namespace AppPictures {

QPixmap Load(int resourceNumber)
{
    QPixmap pm;
    switch (resourceNumber) {
    case 168: pm = TwentySidedPicture(); break;
    case 169: pm = TwelveSidedPicture(); break;
    case 170: pm = TenSidedPicture(QStringLiteral("10"), QColor(210, 130, 30)); break;
    case 171: pm = SixSidedPicture(); break;
    case 172: pm = TenSidedPicture(QStringLiteral("%"), QColor(170, 40, 90)); break;
    case 173: pm = FourSidedPicture(); break;
    case 174: pm = EightSidedPicture(); break;
    case 175: pm = SplashPicture(); break;
    case 176: pm = ArrowPicture(); break;
    case 178: pm = FolderPicture(); break;
    case 179: pm = UpDirArrowPicture(); break;
    // Returns before the counter, so an unknown number such as 177 gives a null picture and is not
    // counted.
    default: return QPixmap();
    }
    ++g_loads;
    return pm;
}

int LoadCount()
{
    return g_loads;
}

} // namespace AppPictures

// Returned by value: QPixmap shares its data until written to, so the copy is cheap and painting
// on it leaves the stored picture alone.
#define OAK_PICTURE(Accessor, number, transparent)                                                        \
    QPixmap Accessor()                                                                                    \
    {                                                                                                     \
        return Kept(number, transparent);                                                                 \
    }

// The number needs a case in Load. The dice pass false because their ground is already
// transparent.
OAK_PICTURE(TwentySided, 168, false)
OAK_PICTURE(TwelveSided, 169, false)
OAK_PICTURE(TenSide, 170, false)
OAK_PICTURE(SixSided, 171, false)
OAK_PICTURE(HundredSide, 172, false)
OAK_PICTURE(FourSided, 173, false)
OAK_PICTURE(EightSided, 174, false)
OAK_PICTURE(QZsplashGraphic, 175, false)
OAK_PICTURE(Arrow, 176, false)
OAK_PICTURE(SmallerFolderIcon, 178, true)
OAK_PICTURE(UpDirArrow, 179, true)
