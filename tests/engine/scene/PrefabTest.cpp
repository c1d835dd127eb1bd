/*
 * Builds objects from JSON that the tests write themselves and checks how prefabs inherit, how a
 * copy rewires its references and what is logged for broken input. Content is written before it is
 * loaded. A malformed prefab yields no object and a single logged error, which the test takes out
 * of the log before the next case.
 */
#include "tests/engine/scene/Probe.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PrefabTest = WorldTest;

TEST_F(PrefabTest, ExtendsAnotherAndAppliesStylesBeforeItsOwnFields) {
  content.Write("Styles/test.json", R"({"colors": {"hay": "#FF8000"},
    "styles": {"trotting": {"Probe": {"gait": "trot", "number": 2, "color": "hay 0.5"}}}})");
  content.Write("Prefabs/Base.json", R"({"position": [1, 2], "Probe": {"number": 1},
    "children": {"Stall": {"children": {"Target": {}, "Straw": {}}}}})");
  content.Write("Prefabs/Barn.json", R"({"prefab": "Prefabs/Base", "style": "trotting",
    "Probe": {"number": 3, "others": "Posts/*"},
    "children": {"*/Target": {"scale": 2}, "Stall/Straw": null,
                 "Posts": {"children": {"Post": {"Probe": {}}, "Post#2": {"Probe": {"number": 9}}}}}})");

  const auto barn = Instantiate(Prefab::Load("Prefabs/Barn"));
  const auto probe = barn->Get<Probe>();
  EXPECT_EQ(barn->Name(), "Barn");
  EXPECT_EQ(barn->Position(), Vec3(1, 2, 0));
  EXPECT_EQ(probe->number, 3);
  EXPECT_EQ(probe->gait, Probe::Gait::Trot);
  EXPECT_EQ(probe->color, Color::FromBytes(255, 128, 0).WithAlpha(0.5f));
  // No JSON here sets this field, yet it holds the object of the same name below Stall.
  EXPECT_EQ(probe->Target->LocalScale(), Vec3(2));
  EXPECT_FALSE(barn->FindBelow("Straw"));
  ASSERT_EQ(probe->others.size(), 2u);
  EXPECT_EQ(probe->others[1]->number, 9);
}

TEST_F(PrefabTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
  const auto root = Make(R"({"children": {"Outside": {"Probe": {}},
    "Row": {"Probe": {"others": ["Inside", "Outside"]}, "children": {"Inside": {"Probe": {}}}}}})");
  const auto row = root->Find("Row");
  // Changed after loading, so the copy has to take it from the living object and not from the
  // JSON.
  row->Get<Probe>()->number = 5;

  const auto copy = Instantiate(row, root);
  const auto probe = copy->Get<Probe>();
  EXPECT_EQ(probe->number, 5);
  EXPECT_THAT(probe->others,
              ElementsAre(copy->Find("Inside")->Get<Probe>(), root->Find("Outside")->Get<Probe>()));
  EXPECT_TRUE(copy->Send("PingFrom", row));
  EXPECT_EQ(probe->sender, row);
  EXPECT_FALSE(copy->Send("Gallop"));
}

TEST_F(PrefabTest, AMalformedOneGivesOneErrorThatNamesFileAndPlace) {
  // The index of a case is the number in its file's name, so Bad10 and Bad11 refer to themselves
  // only while they keep their places. A new case belongs at the end.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"Probe": )", "Bad0.json: parse error"},
      {R"([])", "Bad1.json: expected an object"},
      {R"({"Pony": {}})", "at /Pony: unknown component"},
      {R"({"children": {"A": {"Probe": {"legs": 4}}}})", "at /children/A/Probe/legs: Probe has no"},
      {R"({"Probe": {"number": "four"}})", "at /Probe/number: expected a whole number"},
      {R"({"Probe": {"gait": "crawl"}})", "expected one of Walk, Trot"},
      {R"({"Probe": {"color": "puce"}})", "unknown colour"},
      {R"({"Probe": {"Target": "Nobody"}})", "there is no object \"Nobody\""},
      {R"({"Probe": {"others": ["A"]}, "children": {"A": {}}})", "lacks the component"},
      {R"({"style": "baroque"})", "at /style: unknown style"},
      {R"({"prefab": "Prefabs/Bad10"})", "contains itself"},
      {R"({"Probe": {"Target": "Prefabs/Bad11"}})", "refers to itself"},
      {R"({"prefab": "Prefabs/Missing"})", "Prefabs/Missing.json: missing asset"},
      {R"({"children": {"A": {}, "A": {}}})", "stands twice"},
      {R"({"postion": [0, 0]})", "at /postion: unknown key"},
      {R"({"children": {"Post#99999999999": {}}})", "perhaps with #2"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string path = "Prefabs/Bad" + std::to_string(i);
    content.Write(path + ".json", cases[i].first);
    EXPECT_FALSE(Instantiate(Prefab::Load(path)));
    // With its single matcher, ElementsAre also fails when a second message was logged.
    EXPECT_THAT(log.Take(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(cases[i].second))));
  }
  // A path that climbs upwards is reported like a missing asset.
  EXPECT_FALSE(Prefab::Load("../../../CMakePresets"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("missing asset")));
}

}  // namespace
}  // namespace engine
