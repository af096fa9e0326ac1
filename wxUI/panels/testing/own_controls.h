#pragma once
// Controls named like bound ones ("<KEY>_CH_...") that their panel fills itself or keeps hidden,
// bound to no setting, for the tests that walk every panel's layout.

inline constexpr char const* kPdOwnControls[] = {"TABSETTINGS_CH_TAB1CURRENTSET",
                                                 "TABSETTINGS_CH_TAB1CURRENTTAB",
                                                 "TABSETTINGS_CH_TAB2CURRENTSET",
                                                 "TABSETTINGS_CH_TAB2CURRENTTAB",
                                                 "FORMS_TXT_PASSWORD",
                                                 "TRAYSPPS_TXT_CHAPTERPAGES",
                                                 "COLORMANAGEMENT_CH_ALTERNATIVECOLORTABLE",
                                                 "WORKFLOW_CH_SENDTOSERVER",
                                                 "OPTIONS_CH_RELAYUNIT",
                                                 "OPTIONS_CHK_NORMALIZEPOSTSCRIPT",
                                                 "OPTIONS_CH_LANGUAGE"};
