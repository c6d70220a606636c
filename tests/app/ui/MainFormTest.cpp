#include "app/ui/MainForm.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(MainForm, OpensTitledPardex)
{
    MainForm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pardex"));
    EXPECT_EQ(form.objectName(), QStringLiteral("MainForm"));
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace pardex
