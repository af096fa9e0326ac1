#pragma once
// The layouts and pictures built into the settings application. Start-up registers the three
// bundles once, in this order, after the image handlers (PNG, JPEG, TIFF) and the layout
// handlers: each adds its files to the toolkit's memory file system as "XRC/<bundle><n>" and
// loads its XRC document, the bundle's last file; a bundle whose document is there already is
// left as it is. No picture is decoded before its first use (TvCcLoadImage).

// "DD": the tool bar's pictures and the layout document of every window, "XRC/DD71".
void InitMainLayoutResources();
// "RD": the pictures of the panels and previews and their image list, "XRC/RD196".
void InitPanelImageResources();
// "AD": the About logo, the image "ABOUT_IMG_LOGO" of "XRC/AD2".
void InitAboutLogoResources();
