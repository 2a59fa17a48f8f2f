#include "app/link_colours.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(LinkColours, ContrastRunsFromTheSameColourToBlackOnWhite)
{
    struct Case { QColor a, b; double ratio; };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {link_colours::Rood, link_colours::Rood, 1.0},
        {Qt::black, link_colours::Rood, 5.25},
        {Qt::white, link_colours::Rood, 4.0},
        {Qt::black, link_colours::Groen, 15.3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(link_colours::contrast(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString() << " on "
                                                                      << c.b.name().toStdString();
}

// The strongest contrast that the name's letters make with the box's colour: the pixels that
// differ from the same box painted without the name.
double nameContrast(QWidget& box, const std::function<void(const QString&)>& setName, const QColor& colour)
{
    setName(QStringLiteral("Annemieke"));
    const QImage named = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    setName(QString());
    const QImage empty = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    double best = 0;
    for (int y = 0; y < named.height(); ++y)
        for (int x = 0; x < named.width(); ++x)
            if (named.pixel(x, y) != empty.pixel(x, y))
                best = std::max(best, link_colours::contrast(QColor(named.pixel(x, y)), colour));
    return best;
}

// The player's name in the name box and the opponent's in the list read on red and on green,
// also while the boxes are off during a game.
TEST(LinkColours, ANameReadsOnEitherColourInEitherBoxAlsoWhenTheBoxIsOff)
{
    for (const QColor& colour : {link_colours::Rood, link_colours::Groen})
        for (bool enabled : {true, false}) {
            SCOPED_TRACE(testing::Message() << colour.name().toStdString() << (enabled ? " on" : " off"));
            QLineEdit name;
            QComboBox list;
            list.addItem(QString());
            for (QWidget* box : std::initializer_list<QWidget*>{&name, &list}) {
                box->resize(130, 24);
                box->setEnabled(enabled);
                link_colours::paintBackground(box, colour);
            }
            EXPECT_GE(nameContrast(name, [&](const QString& n) { name.setText(n); }, colour), 4.5) << "name box";
            EXPECT_GE(nameContrast(list, [&](const QString& n) { list.setItemText(0, n); }, colour), 4.5) << "list";
            EXPECT_EQ(name.palette().color(QPalette::Disabled, QPalette::Base), colour);
        }
}

} // namespace
