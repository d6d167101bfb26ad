#pragma once
// The installer's event handlers, bound by the window description.

// The window's created event, before the first show: the background picture.
void OnMainWindowCreated();
// Event 5 (left button released over the control): two values, not read.
void OnQuickInstallClick(int, int);
void OnCustomInstallClick(int, int);
// Event 0 (click).
void OnNextClick();
void OnBrowseClick();
void OnFinishClick();
void OnMinimizeClick();
void OnCloseClick();
