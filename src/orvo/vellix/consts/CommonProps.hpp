#pragma once

namespace orvo::vellix::consts {

// The setting names shared by the framework, the settings table and the props clips.
struct CommonProps {
    // Fixed, from the settings table.
    static constexpr const char* WIDTH = "WIDTH";
    static constexpr const char* HEIGHT = "HEIGHT";
    static constexpr const char* SWF_HEIGHT = "SWF_HEIGHT";
    static constexpr const char* FRAME_RATE = "FRAME_RATE";
    static constexpr const char* COLOR = "COLOR";
    static constexpr const char* STAGE_COLOR = "STAGE_COLOR";
    static constexpr const char* LIBRARY = "LIBRARY";
    static constexpr const char* EXTERNAL_SWF_FOLDER = "EXTERNAL_SWF_FOLDER";
    static constexpr const char* DEFAULT_SWF_NAME = "DEFAULT_SWF_NAME";
    static constexpr const char* HOME_MENU_PATHS = "HOME_MENU_PATHS";
    // Written at run time.
    static constexpr const char* MAIN = "main";
    static constexpr const char* OS = "os";
    static constexpr const char* IS_DESKTOP = "isDesktop";
    static constexpr const char* HAS_TOUCHSCREEN = "hasTouchscreen";
    static constexpr const char* STAGE_REF = "stageRef";
    static constexpr const char* PATH_TO_ROOT = "pathToRoot";
    static constexpr const char* CURRENT_SWF_PATH = "currentSWFPath";
    // A content movie's own, asked of the movie rather than the store.
    static constexpr const char* AUDIO = "audio";
    static constexpr const char* HOME_DISABLED = "homeDisabled";
    static constexpr const char* BACK_DISABLED = "backDisabled";
    static constexpr const char* REFRESH_DISABLED = "refreshDisabled";
};

}  // namespace orvo::vellix::consts
