#include "tests/assets/installed_data.h"

#include "board/vehicle_tag.h"

#include <QColor>
#include <QStringList>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const QStringList Views{QStringLiteral("groen_leger"), QStringLiteral("bruin_leger")};

// What the game's picture names allow, written out here independently of the generator: the
// kind, its highest company count and its cargo values (none for a kind without cargo).
struct Kind {
    const char* word;
    int capacity;
    QList<int> cargo;
};
const Kind Kinds[] = {
    {"tank", 5, {}},          {"kanon", 4, {}},       {"infanterie", 3, {0, 1}},
    {"commando", 2, {0, 1}},  {"genie", 2, {0, 1, 2}}, {"jeep", 3, {}},
};

QStringList allowedNames(int army)
{
    QStringList names;
    for (const Kind& kind : Kinds)
        for (int companies = 0; companies <= kind.capacity; ++companies)
            for (int cargo : kind.cargo.isEmpty() ? QList<int>{-1} : kind.cargo)
                for (QChar heading : QStringLiteral("nozw")) {
                    QString name = QStringLiteral("%1_%2_%3_").arg(QLatin1String(kind.word)).arg(army).arg(companies);
                    if (cargo >= 0)
                        name += QStringLiteral("%1_").arg(cargo);
                    names << name + heading;
                }
    return names;
}

TEST(InstalledPictures, EveryVehiclePictureNameExistsInBothFoldersAtItsSize)
{
    for (const QString& view : Views) {
        for (int army = 1; army <= 2; ++army) {
            for (const QString& name : allowedNames(army)) {
                const QString file = view + QLatin1Char('/') + name + QStringLiteral(".gif");
                const QImage picture = installedPicture(file);
                ASSERT_FALSE(picture.isNull()) << qPrintable(file);
                const bool upright = name.endsWith(QLatin1Char('n')) || name.endsWith(QLatin1Char('z'));
                EXPECT_EQ(picture.size(), upright ? QSize(22, 50) : QSize(50, 22)) << qPrintable(file);
            }
        }
    }
}

// Every name the game's own check lets through for a vehicle (the names it loads, from its own
// moves or from the other copy) has its picture: try every name of the Tag's shape with one
// digit per field.
TEST(InstalledPictures, EveryNameTheGameAcceptsHasAPicture)
{
    const QStringList words{QStringLiteral("tank"), QStringLiteral("kanon"), QStringLiteral("infanterie"),
                            QStringLiteral("commando"), QStringLiteral("genie"), QStringLiteral("jeep")};
    QStringList accepted;
    for (int army = 1; army <= 2; ++army) {
        for (int veh = 0; veh <= 10; ++veh) {
            for (const QString& word : words) {
                for (int companies = 0; companies <= 9; ++companies) {
                    for (int cargo = -1; cargo <= 9; ++cargo) {
                        for (QChar heading : QStringLiteral("nozw")) {
                            QString name = QStringLiteral("%1_%2_%3_").arg(word).arg(army).arg(companies);
                            if (cargo >= 0)
                                name += QStringLiteral("%1_").arg(cargo);
                            name += heading;
                            if (!board::isValidTag(name, veh, static_cast<board::Leger>(army)))
                                continue;
                            accepted << name;
                            for (const QString& view : Views)
                                EXPECT_TRUE(installedData().exists(view + QLatin1Char('/') + name + QStringLiteral(".gif")))
                                    << qPrintable(view + QLatin1Char('/') + name);
                        }
                    }
                }
            }
        }
    }
    // The check really ran over the names of the game: a full jeep, a genie with an enemy mine.
    EXPECT_TRUE(accepted.contains(QStringLiteral("jeep_2_3_o")));
    EXPECT_TRUE(accepted.contains(QStringLiteral("genie_1_2_2_z")));
}

// A vehicle's nose is its light-coloured wedge: in the green folder n points up and o right, in
// the brown folder (the turned board) n points down and o left. The wedge's tip lies at one end
// of the picture's middle line; the other end is hull. The hull fills the picture to every
// corner, so that nothing of the slot under the piece shows.
TEST(InstalledPictures, VehicleNosePointsWhereTheViewShowsTheHeading)
{
    struct Case {
        const char* view;
        char heading;
        Qt::Edge nose;
    };
    const Case cases[] = {
        {"groen_leger", 'n', Qt::TopEdge},    {"groen_leger", 'o', Qt::RightEdge},
        {"groen_leger", 'z', Qt::BottomEdge}, {"groen_leger", 'w', Qt::LeftEdge},
        {"bruin_leger", 'n', Qt::BottomEdge}, {"bruin_leger", 'o', Qt::LeftEdge},
        {"bruin_leger", 'z', Qt::TopEdge},    {"bruin_leger", 'w', Qt::RightEdge},
    };
    const QColor light(0xe6, 0xb0, 0x6e);   // army 2's light colour
    for (const Case& c : cases) {
        const QImage picture = installedPicture(QStringLiteral("%1/genie_2_1_1_%2.gif").arg(QLatin1String(c.view)).arg(QLatin1Char(c.heading)))
                                   .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        const int w = picture.width() - 1, h = picture.height() - 1;
        auto isLight = [&](QPoint at) {
            const QColor pixel = picture.pixelColor(at);
            return std::abs(pixel.red() - light.red()) < 24 && std::abs(pixel.green() - light.green()) < 24
                && std::abs(pixel.blue() - light.blue()) < 24;
        };
        QPoint tip, back;
        switch (c.nose) {
        case Qt::TopEdge: tip = {w / 2, 3}; back = {w / 2, h - 3}; break;
        case Qt::BottomEdge: tip = {w / 2, h - 3}; back = {w / 2, 3}; break;
        case Qt::LeftEdge: tip = {3, h / 2}; back = {w - 3, h / 2}; break;
        case Qt::RightEdge: tip = {w - 3, h / 2}; back = {3, h / 2}; break;
        }
        EXPECT_TRUE(isLight(tip)) << c.view << ' ' << c.heading;
        EXPECT_FALSE(isLight(back)) << c.view << ' ' << c.heading;
        for (QPoint corner : {QPoint(1, 1), QPoint(w - 1, 1), QPoint(1, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(qAlpha(picture.pixel(corner)), 255) << c.view << ' ' << c.heading << " corner " << corner.x() << ',' << corner.y();
    }
}

TEST(InstalledPictures, TheArmiesAreToldApartByColour)
{
    // The back of the hull, above the kind letter: green for army 1, brown for army 2, in both
    // folders (facing o, the back is on the left in the green folder and on the right in the brown).
    for (const QString& view : Views) {
        const int back = view == Views[0] ? 3 : 46;
        const QColor green = installedPicture(view + QStringLiteral("/kanon_1_0_o.gif")).pixelColor(back, 4);
        const QColor brown = installedPicture(view + QStringLiteral("/kanon_2_0_o.gif")).pixelColor(back, 4);
        EXPECT_GT(green.green(), green.red()) << qPrintable(view);
        EXPECT_GT(brown.red(), brown.green()) << qPrintable(view);
    }
}

TEST(InstalledPictures, MinesCompaniesCardsAndDiceLoadAtTheirSizes)
{
    struct Case {
        QString file;
        QSize size;
    };
    QList<Case> cases;
    for (const QString& view : Views) {
        for (int army = 1; army <= 2; ++army) {
            const QString prefix = view + QStringLiteral("/");
            cases << Case{prefix + QStringLiteral("compagnie_%1.gif").arg(army), {8, 8}}
                  << Case{prefix + QStringLiteral("mijn_%1_top.gif").arg(army), {14, 22}}
                  << Case{prefix + QStringLiteral("mijn_%1_u.gif").arg(army), {50, 22}}
                  << Case{prefix + QStringLiteral("mijn_%1_l.gif").arg(army), {22, 50}}
                  << Case{prefix + QStringLiteral("mijn_%1_r.gif").arg(army), {22, 50}};
        }
        cases << Case{view + (view == Views[0] ? QStringLiteral("/yambo_1.bmp") : QStringLiteral("/yambo_2.bmp")), {1687, 881}};
    }
    for (int n = 1; n <= 20; ++n)
        cases << Case{QStringLiteral("kompas/raya_%1.gif").arg(n, 2, 10, QLatin1Char('0')), {435, 166}};
    for (int n = 1; n <= 12; ++n)
        cases << Case{QStringLiteral("kompas/pers_%1.gif").arg(n, 2, 10, QLatin1Char('0')), {288, 204}};
    for (int face = 1; face <= 6; ++face)
        cases << Case{QStringLiteral("dice%1.gif").arg(face), {40, 40}};
    for (const Case& c : cases) {
        const QImage picture = installedPicture(c.file);
        ASSERT_FALSE(picture.isNull()) << qPrintable(c.file);
        EXPECT_EQ(picture.size(), c.size) << qPrintable(c.file);
    }
}

// The card texts are drawn with real fonts: the title line carries dark ink, and two cards do
// not look the same.
TEST(InstalledPictures, CardsCarryTheirText)
{
    auto inkIn = [](const QImage& card, const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += QColor(card.pixel(x, y)).lightness() < 90 ? 1 : 0;
        return ink;
    };
    const QImage first = installedPicture(QStringLiteral("kompas/raya_01.gif"));
    const QImage second = installedPicture(QStringLiteral("kompas/raya_02.gif"));
    const QImage personnel = installedPicture(QStringLiteral("kompas/pers_05.gif"));
    EXPECT_GT(inkIn(first, QRect(10, 22, 415, 46)), 200);
    EXPECT_GT(inkIn(first, QRect(10, 78, 415, 80)), 200);
    EXPECT_GT(inkIn(personnel, QRect(8, 20, 272, 50)), 150);
    EXPECT_NE(first, second);
}

// The foot of a Personnel card says when it is used: before the roll, except Contra spionage
// (card 24) and Vrijgeleide (card 29), which answer the enemy. Cards with the same line show the
// same foot; the two lines differ, and each is written in ink.
TEST(InstalledPictures, APersonnelCardsFootSaysWhenItIsUsed)
{
    const QRect foot(6, 182, 276, 19);
    auto footOf = [&](int card) {
        return installedPicture(QStringLiteral("kompas/pers_%1.gif").arg(card - 20, 2, 10, QLatin1Char('0')))
            .convertToFormat(QImage::Format_RGB32)
            .copy(foot);
    };
    // Each card's colours are its own palette's: pixels count as unlike when their lightness is
    // far apart, as ink and paper are.
    auto unlikePixels = [](const QImage& a, const QImage& b) {
        int unlike = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                unlike += std::abs(QColor(a.pixel(x, y)).lightness() - QColor(b.pixel(x, y)).lightness()) > 60 ? 1 : 0;
        return unlike;
    };
    const QImage beforeTheRoll = footOf(22);
    const QImage answer = footOf(24);
    ASSERT_FALSE(beforeTheRoll.isNull());
    ASSERT_FALSE(answer.isNull());
    for (const QImage& line : {beforeTheRoll, answer}) {
        int ink = 0;
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x)
                ink += QColor(line.pixel(x, y)).lightness() < 90 ? 1 : 0;
        EXPECT_GT(ink, 150);
    }
    EXPECT_GT(unlikePixels(beforeTheRoll, answer), 300) << "the two lines look alike";
    for (int card = 21; card <= 32; ++card) {
        const bool answers = card == 24 || card == 29;
        EXPECT_LT(unlikePixels(footOf(card), answers ? answer : beforeTheRoll), 20) << "card " << card;
    }
}

// The dice show their number of pips: count the separate dark spots on each face.
TEST(InstalledPictures, DiceShowTheirPips)
{
    for (int face = 1; face <= 6; ++face) {
        const QImage die = installedPicture(QStringLiteral("dice%1.gif").arg(face)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(die.isNull());
        // Flood-fill the pip pixels (dark or red, well inside the edge) and count the spots.
        QImage seen(die.size(), QImage::Format_Mono);
        seen.fill(0);
        auto isPip = [&](int x, int y) {
            const QColor c = die.pixelColor(x, y);
            return c.alpha() > 0 && c.lightness() < 120;
        };
        int spots = 0;
        for (int y = 4; y < die.height() - 4; ++y) {
            for (int x = 4; x < die.width() - 4; ++x) {
                if (!isPip(x, y) || seen.pixelIndex(x, y))
                    continue;
                ++spots;
                QList<QPoint> todo{{x, y}};
                seen.setPixel(x, y, 1);
                while (!todo.isEmpty()) {
                    const QPoint p = todo.takeLast();
                    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint q = p + d;
                        if (q.x() >= 4 && q.y() >= 4 && q.x() < die.width() - 4 && q.y() < die.height() - 4 && isPip(q.x(), q.y())
                            && !seen.pixelIndex(q.x(), q.y())) {
                            seen.setPixel(q.x(), q.y(), 1);
                            todo << q;
                        }
                    }
                }
            }
        }
        EXPECT_EQ(spots, face);
    }
}

} // namespace
