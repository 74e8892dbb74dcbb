/*
 * Builds UI objects from XML markup and checks them from the outside. A test writes styles and
 * pieces into the asset folder, passes markup to Make, then inspects the objects or, through
 * ErrorOf, the message. Probe gives the markup two fields and a handler to bind to, and keeps what
 * arrives in them.
 */
#include <gmock/gmock.h>

#include "engine/scene/binder.hpp"
#include "support/ui_test.hpp"
#include "ui/templates/component_catalog.hpp"
#include "ui/text/label.hpp"

namespace lumaloo {
namespace {

class Probe : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("label", label);
        bind.OptionalField("rows", rows);
        bind.Handler("OnTap", this, &Probe::OnTap);
    }
    void OnTap(SceneObject& source) { tapped = source.name; }

    Ref<Label> label;
    std::vector<Ref<SceneObject>> rows;
    std::string tapped;
};

class TemplateTest : public UiTest {
public:
    // GoogleTest constructs the fixture anew for each test, so this runs once per test, before its
    // body.
    TemplateTest() { ComponentCatalog::Instance().Register<Probe>(); }
};

TEST_F(TemplateTest, PiecesStylesAndBindingsComeTogether) {
    assetFolder.Write("Styles/test.xml", R"(<styles><style name="big" fontSize="50" position="1 1"/>
                                                    <style name="bigger" style="big" outline="2"/></styles>)");
    // Card declares size 10 while the use below asks for 300, so the size check tells which one
    // wins. The slot takes the children of the use, which is why A and B are found under Body.
    assetFolder.Write("Card.xml", R"(<piece title="Default" badge=""><object size="10">
        <label name="Title" style="bigger" position="5 5" text="{title}" bind="label"/>
        <object name="Badge" if="{badge}"/>
        <object name="Body"><slot/></object></object></piece>)");
    SceneObject& card = Make(R"(<use piece="Card" title="Hello" size="300"><Probe/>
        <button name="A" size="50" bind="rows" onClick="OnTap"/><object name="B" bind="rows"/></use>)");

    const auto& probe = card.Get<Probe>();
    EXPECT_EQ(card.size, Vec2(300, 300));
    EXPECT_EQ(card.Find("Badge"), nullptr);
    EXPECT_EQ(probe.label->Text(), "Hello");
    // The 50 comes from big by way of bigger; the label's own position 5 5 beats the 1 1 of big.
    EXPECT_EQ(probe.label->style.size, 50);
    EXPECT_EQ(probe.label->Object().position, Vec2(5, 5));
    EXPECT_THAT(probe.rows, testing::ElementsAre(card.Find("Body/A"), card.Find("Body/B")));
    Tap({0, 0});
    EXPECT_EQ(probe.tapped, "A");
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    assetFolder.Write("Loop.xml", "\n<use piece=\"Loop\"/>");
    const std::pair<std::string, std::string> cases[] = {
        {"<object></sprite>", "mismatch"},
        {"<spirte/>", "no tag <spirte>"},
        {"<Nothing/>", "no component Nothing"},
        {R"(<object colour="red"/>)", "no attribute colour"},
        {R"(<object position="1 2 3"/>)", "is not one number or 2"},
        {R"(<object style="none"/>)", "no style none"},
        {R"(<sprite sprite="none"/>)", "no sprite \"none\""},
        {R"(<label key="none"/>)", "no text with the key none"},
        {R"(<AudioSource sound="none"/>)", "no sound \"none\""},
        {R"(<object><Probe/></object>)", "nothing is bound to the field label"},
        {R"(<object bind="label"><Probe/></object>)", "has no Label"},
        {R"(<button onClick="OnTap"/>)", "has a handler OnTap"},
        {R"(<use piece="None"/>)", "no piece \"None\""},
        {R"(<use piece="Loop"/>)", "uses itself"},
    };
    for (const auto& [xml, problem] : cases) {
        const std::string error = ErrorOf([&] { Make("<object>\n" + xml + "</object>"); });
        EXPECT_THAT(error, testing::AllOf(testing::HasSubstr(".xml:2: "), testing::HasSubstr(problem)))
            << xml;
    }
    // Counted once after the loop, so an object left by any of the failed cases would show here.
    EXPECT_EQ(Root().ChildCount(), 0u);
}

}  // namespace
}  // namespace lumaloo
