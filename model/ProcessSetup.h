#pragma once

// What both model programs set before the class library starts: UTF-8 file names with the C
// locale's decimal point, a file-size limit met like a full disk, and failed library checks
// written to standard error instead of a dialog nobody answers.
void PrepareModelProcess();
