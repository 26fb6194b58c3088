#include "client/app.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "client/audio_output.hpp"
#include "client/debug_console.hpp"
#include "client/display.hpp"
#include "client/event_feeder.hpp"
#include "client/frame_pacer.hpp"
#include "client/frame_stats.hpp"
#include "client/keep_libraries.hpp"
#include "client/quality_apply.hpp"
#include "client/render_scale.hpp"
#include "client/scene_renderer.hpp"
#include "client/screenshot.hpp"
#include "client/ui_painter.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/render/draw_snapshot.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "engine/ui/ui_snapshot.hpp"

namespace client {

namespace {

// What the quality preset in force asks of the renderer; the top one without a platform.
RenderQuality renderQualityOf(const engine::Engine& engine) {
    const auto* platform = engine.service<engine::Platform>();
    const engine::QualityPreset preset =
        platform ? platform->quality().current() : engine::QualitySettings().current();
    RenderQuality q;
    q.samples = preset.antiAliasing;
    q.shadows = preset.shadows;
    q.shadowMapSize = preset.shadowMapSize;
    q.shadowDistance = preset.shadowDistance;
    q.shadowTaps = preset.shadowTaps;
    q.viewDistance = preset.viewDistance;
    q.resolution = preset.sceneResolution;
    return q;
}

// The software renderer allocates and frees its binned triangles every frame: with the C
// library's default the heap's top goes back to the system and is faulted in again each time
// (a tenth of the frame on a few cores). Keep it; the peak stays what it was.
void keepFreedHeap() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

// Hands out shared ownership, so the mixer stays alive for as long as the audio output can still
// pull from it on SDL's thread. The service must itself be held by a shared_ptr for
// shared_from_this to work; without a mixer the result is null.
std::shared_ptr<engine::AudioMixer> mixerOf(engine::Engine& engine) {
    engine::AudioMixer* m = engine.service<engine::AudioMixer>();
    return m ? m->shared_from_this() : nullptr;
}

}  // namespace

int App::run(std::ostream& out, std::ostream& err) {
    if (librariesStayLoaded()) engine::log().debug("libraries stay loaded for the leak check");
    keepFreedHeap();
    if (!prepareDisplay()) {
        err << kNoDisplayMessage << "\n";
        return 1;
    }
    // Read before the window opens: a missing font is a setup problem, not a crash later.
    std::optional<FontAtlas> font;
    try {
        font = FontAtlas::load(options_.fontFile);
    } catch (const FontError& e) {
        err << "stomptown: " << e.what() << "\n";
        return 1;
    }
    const bool automated = options_.frames.has_value();
    WindowOptions wo = options_.window;
    if (automated) wo.vsync = false;
    std::string why;
    std::unique_ptr<Window> window = Window::open(wo, why);
    if (!window) {
        err << "stomptown: cannot open a window (" << why
            << "); run with --headless to play without one\n";
        return 1;
    }

    const std::string renderer = window->renderer();
    engine::log().info("OpenGL renderer: {}", renderer);
    if (options_.onRenderer) options_.onRenderer(renderer);

    std::optional<SceneRenderer> scene;
    std::optional<UiPainter> painter;
    try {
        scene.emplace();
        painter.emplace(std::move(*font));
    } catch (const std::exception& e) {
        err << "stomptown: " << e.what() << "\n";
        return 1;
    }
    DebugConsole console(engine_, options_.console, wo.glEs, options_.log);
    AudioOutput audio(mixerOf(engine_));
    EventFeeder feeder(engine_);
    const bool replaying = static_cast<bool>(options_.replayFrame);
    feeder.setFeeding(!replaying);
    FrameStats stats;
    engine::DrawSnapshot snapshot;
    engine::UiSnapshot ui;
    QualityApplier quality(!automated && wo.vsync);
    FramePacer pacer;
    RenderScale renderScale(options_.renderScale, !automated);
    const int refreshRate = displayRefreshRate(window->handle());
    bool overlay = options_.overlay;

    using Clock = std::chrono::steady_clock;
    auto lastTick = Clock::now();
    long long frame = 0;
    int exitCode = 0;
    for (bool running = true; running;) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        window->size(ww, wh);
        window->drawableSize(dw, dh);
        feeder.setSizes({static_cast<float>(ww), static_cast<float>(wh)},
                        {static_cast<float>(dw), static_cast<float>(dh)});
        // A replay's screen is the recorded one: the layout and what is in view depend on it.
        if (!replaying) engine_.require<engine::UiInput>().setScreenSize(dw, dh);

        if (options_.beforeFrame) options_.beforeFrame(frame);
        quality.apply(engine_.service<engine::Platform>());
        bool saveShot = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (isConsoleKey(e)) {
                console.toggle(window->handle());
                continue;
            }
            if (console.takes(e)) continue;
            switch (feeder.handle(e)) {
                case WindowAction::Quit:
                    running = false;
                    break;
                case WindowAction::ToggleOverlay:
                    overlay = !overlay;
                    break;
                case WindowAction::SaveScreenshot:
                    saveShot = true;
                    break;
                case WindowAction::ReloadScene:
                    // Rebuilt from its files at the end of the next frame; a bad edit is
                    // logged and the running scene stays.
                    engine_.reloadActiveScene();
                    break;
                case WindowAction::None:
                    break;
            }
        }
        if (!running) break;

        const auto now = Clock::now();
        const double real = std::chrono::duration<double>(now - lastTick).count();
        lastTick = now;
        float seconds = automated ? 1.0f / 60.0f : static_cast<float>(real);
        if (replaying) {
            const std::optional<float> recorded = options_.replayFrame();
            if (!recorded) break;
            seconds = *recorded;
        }
        if (options_.onFrame) options_.onFrame(seconds);
        engine_.frame(seconds);
        ++frame;

        // Both snapshots are taken here, once the frame's state is final: drawing reads only them.
        const auto* registry = engine_.service<engine::UiRegistry>();
        if (options_.drawUi && registry)
            ui.build(*registry);
        else
            ui.items.clear();
        int calls = 0;
        if (auto* world = engine_.service<engine::RenderWorld>()) {
            snapshot.build(*world, engine_.service<engine::ParticleWorld>(),
                           engine_.fixedStepFraction(), engine_.unscaledTime());
            RenderQuality q = renderQualityOf(engine_);
            // --render-scale fixes the share; else the preset's share, lowered further while
            // frames run long.
            q.resolution = options_.renderScale ? renderScale.scale()
                                                : std::min(q.resolution, renderScale.scale());
            calls += scene->draw(snapshot, q, dw, dh);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, dw, dh);
            glClearColor(0.2f, 0.22f, 0.25f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        if (options_.drawUi) {
            // A replay's UI is laid out for the recorded screen (the reference one when the
            // recording had none): it is stretched over the window.
            engine::Vec2 layout(0.0f);
            if (replaying && registry)
                layout = registry->hasScreenSize()
                             ? engine::Vec2(static_cast<float>(registry->screenWidth()),
                                            static_cast<float>(registry->screenHeight()))
                             : engine::Canvas::kReferenceResolution;
            calls += painter->paint(ui, dw, dh, layout);
            // Over every scene until a write succeeds again (the store retries by itself).
            if (const auto* store = engine_.service<engine::PrefsStore>();
                store && !store->allSaved())
                calls += painter->paintNotice(store->unsavedNotice(), dw, dh);
        }
        console.draw();
        if (overlay) {
            const int shown = stats.drawCalls();
            calls += painter->paintOverlay(
                {fmt::format("{:.0f} fps", stats.fps()), fmt::format("{} draw calls", shown)}, dw,
                dh);
        }
        stats.frame(real, calls);
        renderScale.frame(real);

        const bool finalFrame = automated && frame >= *options_.frames;
        if (saveShot || (finalFrame && options_.screenshot)) {
            const std::filesystem::path file =
                saveShot ? options_.dataDir / fmt::format("screenshot-{}.png", engine_.frameCount())
                         : *options_.screenshot;
            if (writePng(file, readBackBuffer(dw, dh), dw, dh))
                out << "screenshot: " << file.string() << "\n";
            else {
                err << "stomptown: cannot write the screenshot " << file.string() << "\n";
                if (finalFrame) exitCode = 1;
            }
        }
        window->swap();
        // Automated runs go as fast as they can; play is held to the display or the target.
        if (!automated) {
            const auto* settings = engine_.service<engine::Platform>();
            pacer.setRate(
                FramePacer::chooseRate(settings ? settings->targetFrameRate() : -1, refreshRate));
            pacer.wait();
        }
        if (finalFrame || console.quitAsked()) running = false;
        if (const auto* platform = engine_.service<engine::Platform>();
            platform && platform->isQuitRequested()) {
            exitCode = platform->exitCode();
            running = false;
        }
    }
    if (stats.frames() > 1)
        out << fmt::format("{} frames in {:.2f} s: {:.1f} fps, {} draw calls in the last frame\n",
                           stats.frames(), stats.seconds(),
                           static_cast<double>(stats.frames()) / std::max(stats.seconds(), 1e-9),
                           stats.drawCalls());
    return exitCode;
}

}  // namespace client
