#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using Outcome = CommandLineResult::Outcome;

TEST(CommandLineTest, ReadsEveryOption) {
  const auto r = CommandLine::Parse(
      {"--data-dir", "/tmp/wl",      "--seed",   "42",         "--fixed-dt", "0.02",       "--frames",
       "30",         "--screenshot", "out.png",  "--headless", "--size",     "1080x1920",  "--level",
       "3,1",        "--renderer",   "software", "--edit",     "--today",    "2024-02-29", "--verbose"});
  ASSERT_EQ(r.outcome, Outcome::Run) << r.message;
  EXPECT_EQ(r.options.dataDir, "/tmp/wl");
  ASSERT_TRUE(r.options.seed.has_value());
  EXPECT_EQ(*r.options.seed, 42u);
  EXPECT_FLOAT_EQ(r.options.fixedDt, 0.02f);
  EXPECT_EQ(r.options.frames, 30);
  EXPECT_EQ(r.options.screenshot, "out.png");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.width, 1080);
  EXPECT_EQ(r.options.height, 1920);
  EXPECT_EQ(r.options.level, (LevelId{3, 1}));
  EXPECT_EQ(r.options.renderer, "software");
  EXPECT_TRUE(r.options.edit);
  ASSERT_TRUE(r.options.today.has_value());
  EXPECT_EQ(r.options.today->ToText(), "2024-02-29");
  EXPECT_TRUE(r.options.verbose);
  EXPECT_EQ(r.exitCode(), 0);
}

TEST(CommandLineTest, DefaultsAndInlineValues) {
  const auto none = CommandLine::Parse({});
  ASSERT_EQ(none.outcome, Outcome::Run);
  EXPECT_FALSE(none.options.seed.has_value());
  EXPECT_EQ(none.options.frames, 0);
  EXPECT_FALSE(none.options.headless);
  EXPECT_FALSE(none.options.edit);
  EXPECT_FALSE(none.options.today.has_value());
  EXPECT_FALSE(none.options.verbose);
  EXPECT_GT(none.options.width, 0);
  EXPECT_GT(none.options.height, 0);

  const auto inl =
      CommandLine::Parse({"--seed=4294967295", "--size=640X480", "--frames=1", "--today=2025-03-14"});
  ASSERT_EQ(inl.outcome, Outcome::Run) << inl.message;
  EXPECT_EQ(*inl.options.seed, 4294967295u);
  EXPECT_EQ(inl.options.width, 640);
  EXPECT_EQ(inl.options.height, 480);
  EXPECT_EQ(inl.options.frames, 1);
  EXPECT_EQ(inl.options.today->ToText(), "2025-03-14");
}

TEST(CommandLineTest, HelpExitsCleanly) {
  for (const char* flag : {"--help", "-h"}) {
    const auto r = CommandLine::Parse({"--frames", "3", flag, "--bogus"});
    EXPECT_EQ(r.outcome, Outcome::Help) << flag;
    EXPECT_EQ(r.exitCode(), 0);
  }
  const std::string help = CommandLine::HelpText();
  for (const char* option :
       {"--help", "--data-dir", "--seed", "--fixed-dt", "--frames", "--screenshot", "--headless", "--size",
        "--level", "--renderer", "--edit", "--today", "--verbose"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLineTest, WrongOrIncompleteOptionsExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;  // the message names what is wrong
  };
  const std::vector<Case> cases = {
      {{"--bogus"}, "--bogus"},
      {{"plain"}, "plain"},
      {{"--seed"}, "--seed"},
      {{"--seed", "-1"}, "-1"},
      {{"--seed", "4294967296"}, "4294967296"},
      {{"--seed", "12abc"}, "12abc"},
      {{"--seed", "+5"}, "+5"},
      {{"--fixed-dt", "0"}, "--fixed-dt"},
      {{"--fixed-dt", "-0.1"}, "--fixed-dt"},
      {{"--fixed-dt", "abc"}, "abc"},
      {{"--fixed-dt", "nan"}, "nan"},
      {{"--fixed-dt", "inf"}, "inf"},
      {{"--fixed-dt", "0.5s"}, "0.5s"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "1.5"}, "1.5"},
      {{"--frames", "99999999999"}, "99999999999"},
      {{"--frames"}, "--frames"},
      {{"--screenshot"}, "--screenshot"},
      {{"--screenshot="}, "--screenshot"},
      {{"--data-dir="}, "--data-dir"},
      {{"--size", "640"}, "640"},
      {{"--size", "0x480"}, "0x480"},
      {{"--size", "640x"}, "640x"},
      {{"--size", "x480"}, "x480"},
      {{"--size", "640x-480"}, "640x-480"},
      {{"--size", "20000x480"}, "20000x480"},
      {{"--headless=yes"}, "--headless"},
      {{"--level", "3"}, "--level"},
      {{"--level", "0,1"}, "0,1"},
      {{"--level", "3,x"}, "3,x"},
      {{"--level", "3,1,2"}, "3,1,2"},
      // Well formed, but no level of the game.
      {{"--level", "1,3"}, "1,3"},
      {{"--level", "3,6"}, "3,6"},
      {{"--level", "16,1"}, "16,1"},
      {{"--level", "90,1"}, "90,1"},
      {{"--frames", "3", "--size", "big"}, "big"},
      {{"--renderer", "opengl"}, "opengl"},
      {{"--renderer"}, "--renderer"},
      {{"--edit"}, "--level"},
      {{"--edit=ja", "--level", "3,1"}, "--edit"},
      {{"--today"}, "--today"},
      {{"--today="}, "--today"},
      {{"--today", "2025-02-29"}, "2025-02-29"},
      {{"--today", "14-03-2025"}, "14-03-2025"},
      {{"--today", "2025-3-14"}, "2025-3-14"},
      {{"--today", "morgen"}, "morgen"},
      {{"--today", "2025-03-14T08:00"}, "2025-03-14T08:00"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    const auto r = CommandLine::Parse(c.args);
    EXPECT_EQ(r.outcome, Outcome::Error) << joined;
    EXPECT_EQ(r.exitCode(), 2) << joined;
    EXPECT_NE(r.message.find(c.mentions), std::string::npos) << joined << "-> " << r.message;
  }
}

}  // namespace
