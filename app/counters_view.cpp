/*
 * Turns the counts in the game state into pictures: a row shows as many company images as its
 * count, and a flag cover gets a length that fits the flags still missing. Loading the pictures
 * and showing them are separate steps, so a change of count needs no reload. Both armies share the
 * reserve row Image2, which therefore follows the view.
 */
#include "app/counters_view.h"

#include "app/board_views.h"
#include "widgets/controls.h"
#include "widgets/picture.h"
#include "widgets/twips.h"
#include "board/game_state.h"

#include <QFrame>
#include <algorithm>
#include <cmath>

namespace counters_view {

using namespace board;

namespace {

// Images 1..count of the row visible, the others hidden.
template <std::size_t N>
void showRow(std::array<Picture*, N>& images, int count)
{
    // The index is cast to int so that a negative count hides the whole row; compared as unsigned
    // it would show every image. A count of 2 shows images 0 and 1.
    for (std::size_t i = 0; i < N; ++i)
        images[i]->setVisible(int(i) < count);
}

constexpr double CoverHeight1 = 2120;  // army 1's upright cover with no flag home
constexpr double CoverWidth2 = 2115;   // army 2's lying cover with no flag home

double coverLength(double full, qint16 flagsHome)
{
    // With 2 of the 5 flags home 3 are missing, so a full length of 2120 gives 2120 / 5 * 3 =
    // 1272. The clamp keeps the length between 0 and full.
    const int missing = AlleVlaggen - std::clamp<int>(flagsHome, 0, AlleVlaggen);
    return std::round(full / AlleVlaggen * missing);
}

template <std::size_t N>
void loadRow(std::array<Picture*, N>& images, Leger zicht, const QString& file)
{
    for (Picture* image : images)
        board_view::loadViewPicture(image, zicht, file);
}

QString companyPicture(Leger a)
{
    return a == Geregeld ? QStringLiteral("compagnie_1.gif") : QStringLiteral("compagnie_2.gif");
}

} // namespace

void loadCompanyPictures(Controls& ui, Leger zicht)
{
    loadRow(ui.KmpCmp_1, zicht, companyPicture(Geregeld));
    loadRow(ui.GV1, zicht, companyPicture(Geregeld));
    loadRow(ui.KmpCmp_2, zicht, companyPicture(Rebellen));
    loadRow(ui.GV2, zicht, companyPicture(Rebellen));
    loadReservePictures(ui, zicht);
}

void loadReservePictures(Controls& ui, Leger zicht)
{
    loadRow(ui.Image2, zicht, companyPicture(zicht == Geregeld ? Geregeld : Rebellen));
}

void Toon_Kompagnies(Controls& ui, const GameState& state, Leger Army)
{
    const Leger a = Army == Geregeld ? Geregeld : Rebellen;
    showRow(a == Geregeld ? ui.KmpCmp_1 : ui.KmpCmp_2, state.KompKmp(a));
    showRow(a == Geregeld ? ui.GV1 : ui.GV2, state.KompPrs(a));
    // Without this test, updating the army not in view would overwrite the shared reserve row with
    // its count.
    if (state.ZichtLeger == a)
        showRow(ui.Image2, state.KompRes(a));
}

void Toon_Vlagdekking(Controls& ui, const GameState& state, Leger Army)
{
    if (Army == Geregeld) {
        const twips::Rect r = twips::geometry(ui.Vlagdekking_1);
        twips::resize(ui.Vlagdekking_1, r.width, coverLength(CoverHeight1, state.VlagKmp(Geregeld)));
    } else {
        const twips::Rect r = twips::geometry(ui.Vlagdekking_2);
        twips::resize(ui.Vlagdekking_2, coverLength(CoverWidth2, state.VlagKmp(Rebellen)), r.height);
    }
}

} // namespace counters_view
