#include "Register.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace register_test {

using namespace platform;

TEST(Register, WaardenEnSleutels) {
    QTemporaryDir d;
    QFile f(d.path() + "/registry.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; opmerking\nHKEY_CURRENT_USER\\Software\\NBB\\DataRoot=C:\\NBB\nHKCU\\Leeg=\n");
    f.close();
    BestandRegister r(d.path() + "/registry.ini");
    EXPECT_EQ("C:\\NBB", r.lees("hkey_current_user\\software\\nbb\\dataroot").value_or("?"));
    EXPECT_TRUE(r.bestaat("HKEY_CURRENT_USER\\Software\\NBB\\"));  // the key
    EXPECT_TRUE(r.bestaat("HKCU\\Leeg"));
    EXPECT_FALSE(r.bestaat("HKEY_CURRENT_USER\\Software\\Ander\\"));
    EXPECT_FALSE(r.bestaat("HKEY_CURRENT_USER\\Software\\NBB\\Other"));
}

}  // namespace register_test
