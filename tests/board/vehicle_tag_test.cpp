#include "board/vehicle_tag.h"

#include <gtest/gtest.h>

using namespace board;

TEST(VehicleTag, BuiltAndReadBack)
{
    struct Case {
        qint16 veh;
        Leger army;
        qint16 companies, cargo, facing;
        const char* tag;
    };
    const Case cases[] = {
        {0, Geregeld, 0, 0, 1, "tank_1_0_o"},
        {7, Rebellen, 0, 0, 3, "commando_2_0_0_w"},
        {10, Rebellen, 3, 0, 1, "jeep_2_3_o"},
        {10, Geregeld, 2, 1, 3, "jeep_1_2_w"},         // a jeep ignores the cargo
        {3, Geregeld, 2, 1, 2, "infanterie_1_2_1_z"},  // flag aboard
        {9, Rebellen, 2, 2, 0, "genie_2_2_2_n"},       // enemy mine aboard
        {2, Rebellen, 4, 1, 0, "kanon_2_4_n"},
        {5, Geregeld, 3, 0, 3, "infanterie_1_3_0_w"},
    };
    for (const Case& c : cases) {
        const QString tag = Maak_Voertuig_Tag(c.veh, c.army, c.companies, c.cargo, c.facing);
        EXPECT_EQ(tag, QString::fromLatin1(c.tag));
        EXPECT_TRUE(isValidTag(tag, c.veh, c.army)) << c.tag;
        EXPECT_EQ(tagCompanies(tag, c.veh), c.companies) << c.tag;
        EXPECT_EQ(tagCargo(tag, c.veh), hasCargoDigit(kindOf(c.veh)) ? c.cargo : 0) << c.tag;
        EXPECT_EQ(tagHeading(tag), c.facing) << c.tag;
    }
}

TEST(VehicleTag, FixedPositionsPerKind)
{
    // Counting from 1: army, companies, cargo (0 = none), heading = length.
    struct Case {
        int veh;
        TagPositions p;
    };
    const Case cases[] = {
        {0, {6, 8, 0, 10, 10}},   {1, {7, 9, 0, 11, 11}},   {3, {12, 14, 16, 18, 18}},
        {6, {10, 12, 14, 16, 16}}, {8, {7, 9, 11, 13, 13}}, {10, {6, 8, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        const TagPositions p = tagPositions(kindOf(c.veh));
        EXPECT_EQ(p.army, c.p.army) << c.veh;
        EXPECT_EQ(p.companies, c.p.companies) << c.veh;
        EXPECT_EQ(p.cargo, c.p.cargo) << c.veh;
        EXPECT_EQ(p.heading, c.p.heading) << c.veh;
        EXPECT_EQ(p.length, c.p.length) << c.veh;
    }
    // The infanterie of the worked example: characters 14, 16 and 18.
    const QString tag = Maak_Voertuig_Tag(3, Geregeld, 2, 1, 2);
    ASSERT_EQ(tag.size(), 18);
    EXPECT_EQ(tag.at(13), u'2');
    EXPECT_EQ(tag.at(15), u'1');
    EXPECT_EQ(tag.at(17), u'z');
}

TEST(VehicleTag, OutOfRangeInputsAreAccepted)
{
    EXPECT_EQ(Maak_Voertuig_Tag(11, Geregeld, 0, 0, 1), QStringLiteral("1_0_o"));    // no kind word
    EXPECT_EQ(Maak_Voertuig_Tag(0, Geregeld, 0, 0, 4), QStringLiteral("tank_1_0_"));  // no letter
    EXPECT_EQ(Maak_Voertuig_Tag(-1, Rebellen, 0, 0, -1), QStringLiteral("2_0_"));
}

TEST(VehicleTag, RewritingOneCharacterKeepsTheRest)
{
    QString tag = QStringLiteral("infanterie_2_0_0_o");
    tag = withCompanies(tag, 4, 3);
    EXPECT_EQ(tag, QStringLiteral("infanterie_2_3_0_o"));
    tag = withCargo(tag, 4, 1);
    EXPECT_EQ(tag, QStringLiteral("infanterie_2_3_1_o"));
    tag = withHeading(tag, Zuid);
    EXPECT_EQ(tag, QStringLiteral("infanterie_2_3_1_z"));
    EXPECT_EQ(withCargo(QStringLiteral("genie_1_1_0_w"), 8, 2), QStringLiteral("genie_1_1_2_w"));
    EXPECT_EQ(withCompanies(QStringLiteral("commando_1_0_1_n"), 6, 2), QStringLiteral("commando_1_2_1_n"));

    // Nothing that cannot be written in place is written.
    const QString tank = QStringLiteral("tank_1_0_o");
    EXPECT_EQ(withCargo(tank, 0, 1), tank);         // a tank has no cargo digit
    EXPECT_EQ(withCompanies(tank, 0, 10), tank);    // not one digit
    EXPECT_EQ(withCompanies(tank, 0, -1), tank);
    EXPECT_EQ(withHeading(tank, Sprong), tank);
    EXPECT_EQ(withCompanies(QStringLiteral("tank"), 0, 1), QStringLiteral("tank"));  // too short
    EXPECT_EQ(withCompanies(tank, 11, 1), tank);     // no such vehicle
    EXPECT_EQ(withHeading(QString(), Noord), QString());
}

TEST(VehicleTag, ReadersOfDamagedNames)
{
    EXPECT_EQ(tagCompanies(QStringLiteral("tank"), 0), -1);
    EXPECT_EQ(tagCompanies(QStringLiteral("tank_1_x_o"), 0), -1);
    EXPECT_EQ(tagCargo(QStringLiteral("genie_1_0"), 8), -1);
    EXPECT_EQ(tagCompanies(QStringLiteral("tank_1_0_o"), 11), -1);
    EXPECT_EQ(tagHeading(QStringLiteral("tank_1_0_x")), -1);
    EXPECT_EQ(tagHeading(QString()), -1);
    EXPECT_EQ(tagHeading(QStringLiteral("tank_1_0_\u00f6")), -1);
}

TEST(VehicleTag, ValidatorRefusesAnyOtherName)
{
    struct Case {
        const char* tag;
        int veh;
        Leger army;
    };
    const Case refused[] = {
        {"../x", 0, Geregeld},
        {"", 0, Geregeld},
        {"tank_1_0", 0, Geregeld},               // too short
        {"tank_1_0_o_", 0, Geregeld},            // too long
        {"kanon_1_0_o", 0, Geregeld},            // wrong kind for the tank
        {"tank_1_0_o", 1, Geregeld},             // a tank name on a kanon
        {"tank_3_0_o", 0, static_cast<Leger>(3)},             // army 3
        {"tank_2_0_o", 0, Geregeld},             // another army's picture
        {"tank_1_6_o", 0, Geregeld},             // 6 companies on a tank
        {"kanon_1_5_o", 2, Geregeld},            // over a kanon's capacity
        {"commando_2_3_0_w", 7, Rebellen},       // over a commando's capacity
        {"jeep_1_4_w", 10, Geregeld},            // a jeep takes 3 prisoners at most
        {"infanterie_1_0_2_o", 3, Geregeld},     // cargo 2 on an infanterie
        {"commando_1_0_2_o", 6, Geregeld},       // a commando carries only its own mine
        {"genie_1_0_3_o", 8, Geregeld},
        {"tank_1_0_x", 0, Geregeld},             // no heading letter
        {"tank_1_0_O", 0, Geregeld},             // letters are lower case
        {"TANK_1_0_o", 0, Geregeld},
        {"tank-1-0-o", 0, Geregeld},             // separators
        {"tank_1_0/o", 0, Geregeld},
        {"tank_1_-_o", 0, Geregeld},
        {"tank_1_0_o", 11, Geregeld},            // no vehicle 11
        {"tank_1_0_o", -1, Geregeld},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(isValidTag(QString::fromLatin1(c.tag), c.veh, c.army)) << c.tag << " for " << c.veh;

    // Every name the game can build for a vehicle is valid, and only for that vehicle's kind.
    for (Leger a : {Geregeld, Rebellen})
        for (int v = 0; v < VehicleCount; ++v) {
            const VoertuigSoort k = kindOf(v);
            for (int c = 0; c <= capacity(k); ++c)
                for (int l = 0; l <= maxCargo(k); ++l)
                    for (Richting r = Noord; r <= West; ++r) {
                        const QString tag = Maak_Voertuig_Tag(qint16(v), a, qint16(c), qint16(l), r);
                        EXPECT_TRUE(isValidTag(tag, v, a)) << tag.toStdString();
                        EXPECT_FALSE(isValidTag(tag, v, otherArmy(a))) << tag.toStdString();
                    }
        }
    EXPECT_TRUE(isValidTag(QStringLiteral("kanon_1_0_o"), 2, Geregeld));
    EXPECT_FALSE(isValidTag(QStringLiteral("kanon_1_0_o"), 3, Geregeld));
}
