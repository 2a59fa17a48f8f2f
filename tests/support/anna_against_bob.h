#pragma once

#include "base/global.h"
#include "base/guards.h"
#include "tests/support/global_reset.h"
#include "tests/support/test_opponent_wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Anna's copy is the game under test; she plays against Bob through a shared folder of their
// own, with fresh program-wide variables and guards (whose waits for Bob reach `opponentWait`).
class AnnaAgainstBob : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shared.isValid());
        global().LocalUser = QStringLiteral("anna");
        global().ExtUsers.append({shared.path(), QStringLiteral("bob")});
        global().ExtUsers.CurExtUser = 1;
    }

    QString file(const char* name) const { return QDir(shared.path()).filePath(QString::fromLatin1(name)); }

    QByteArray bytes(const char* name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void put(const char* name, const QByteArray& contents) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contents);
    }

    GlobalReset globals;
    QTemporaryDir shared;
    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
};
