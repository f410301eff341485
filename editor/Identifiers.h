#pragma once

// Window and command identifiers of the main window, fixed so that help, references and the
// framework can address the same commands.
enum MainFrameId {
    ID_STATUS_BAR = 10001,
    ID_NEW = 10002,
    ID_OPEN = 10003,
    ID_SAVE = 10004,
    ID_SAVE_AS = 10005,
    ID_EXIT = 10006,
    ID_SAVE_AND_EXIT = 10007,
    ID_RUN = 10008,
    ID_RESULTS = 10009,
    ID_VIEW_REFERENCES = 10010,
    ID_EDIT_REFERENCE = 10011,
    ID_HELP_CONTENTS = 10012,
    ID_ABOUT = 10013,
    ID_MODEL_BOOK = 10014,
    ID_EXECUTION_OPTIONS = 10016,
    ID_DEFAULT_SETTINGS = 10021,
    ID_PROJECT_SETTINGS = 10022,
    ID_IMPORT = 10023,
    ID_CONTEXT_HELP = 10024,
    ID_RECENT_BASE = 10300,  // entry i (1-based) of the recent-file list is ID_RECENT_BASE + i
    ID_RECENT_FIRST = 10301,
    ID_RECENT_LAST = 10310,
};

// Pages of the model book.
enum ModelPageId {
    ID_PAGE_MODEL = 10140,
    ID_PAGE_HYDRAULICS = 10141,
    ID_PAGE_CONSTITUENTS = 10142,
    ID_PAGE_SEDIMENTATION = 10143,
    ID_PAGE_LOADING = 10144,
};
