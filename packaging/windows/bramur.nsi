; SPDX-FileCopyrightText: 2026 The Брамур developers
;
; SPDX-License-Identifier: MIT

; The installer of the portable folder, for one user, who needs no
; administrator for it: the folder goes to the user's own programs folder,
; the menu entry to the user's Start menu, and the uninstaller is
; registered under HKCU. /S installs and uninstalls without a word.
;
; makensis -DNAME=Брамур -DVERSION=1.0 -DFILE_VERSION=1.0.0.0 -DFOLDER=DIR -DFILES=files.nsh -DREMOVAL=removal.nsh \
;       -DOUTFILE=setup.exe bramur.nsi
;
; FILES installs the folder's files into $INSTDIR (SetOutPath and File
; lines), REMOVAL deletes the same files and their folders again: both are
; written from the folder, so this script lists none of them.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bramur"
!define MENU_ENTRY "$SMPROGRAMS\${NAME}.lnk"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Bramur"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Russian.nlf"

VIProductVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "The Брамур developers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetShellVarContext current
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The game reads its faces from the folder it starts in, which a
    ; shortcut takes from the output path.
    SetOutPath "$INSTDIR"
    CreateShortcut "${MENU_ENTRY}" "$INSTDIR\bramur.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Брамур developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bramur.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section Uninstall
    SetShellVarContext current
    Delete "${MENU_ENTRY}"
    ; Only what the installer put there: a folder the player chose may hold
    ; other things.
    !include "${REMOVAL}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
