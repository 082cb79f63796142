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

// A register file that opens but fails when read gives no value, not the lines before the
// fault, and says so naming the file; a missing file is no fault.
TEST(Register, LeesfoutGeeftGeenWaarden) {
    QTemporaryDir d;
    const QString pad = d.path() + "/registry.ini";
    ASSERT_TRUE(QFile::link("/proc/self/mem", pad));
    BestandRegister r(pad);
    EXPECT_FALSE(r.bestaat("HKEY_CURRENT_USER\\"));
    EXPECT_TRUE(r.fout().startsWith("Het registerbestand '" + pad + "' kan niet worden gelezen (")) << r.fout().toStdString();
    EXPECT_TRUE(r.fout().endsWith("); er is geen enkele waarde uit overgenomen."));
    EXPECT_TRUE(BestandRegister(d.path() + "/weg.ini").fout().isEmpty());
    QFile f(d.path() + "/heel.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("HKCU\\A=1\r\nHKCU\\B= 2 \r\n");
    f.close();
    BestandRegister heel(d.path() + "/heel.ini");
    EXPECT_TRUE(heel.fout().isEmpty());
    EXPECT_EQ(heel.lees("HKCU\\A").value_or("?"), "1");
    EXPECT_EQ(heel.lees("HKCU\\B").value_or("?"), " 2");
}

}  // namespace register_test
