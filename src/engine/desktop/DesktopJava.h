// Stands in for the app's Java side: its dialogs are panels in the game's window, and it has no ad network, so
// consent finishes at once and ads may not be requested.
#pragma once

#include "engine/Engine.h"
#include "engine/desktop/panel/Panel.h"

#include <deque>

namespace engine {

class DesktopJava : public Java {
public:
    DesktopJava(Engine& engine, const JavaAnswers& answers);

    std::optional<JavaValue> CallStatic(const JavaMethod& method, std::span<const JavaValue> arguments) override;

    // The panel that takes all input now, if any.
    Panel* ActivePanel();
    // Between frames: tells the game what the player answered.
    void DeliverAnswers();

private:
    using Arguments = std::span<const JavaValue>;

    std::optional<JavaValue> CallDeviceServices(std::string_view name, Arguments arguments);
    std::optional<JavaValue> CallConsent(std::string_view name, Arguments arguments);

    void ShowInput(Arguments arguments);
    void ShowDialog(Arguments arguments);
    void ShowTerms(Arguments arguments);
    void Share(Arguments arguments);
    void EMail(Arguments arguments);
    void Show(PanelContent content);
    void Answer(std::function<void()> answer) { mDueAnswers.push_back(std::move(answer)); }

    Engine& mEngine;
    JavaAnswers mAnswers;
    std::string mUniqueId;
    std::unique_ptr<Fonts> mFonts; // opened by the first panel
    std::deque<Panel> mPanels;
    std::vector<std::function<void()>> mDueAnswers;
};

} // namespace engine
