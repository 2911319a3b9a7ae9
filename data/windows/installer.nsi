; The setup program: installs KUJIMATE for the current user, without administrator rights,
; into %LOCALAPPDATA%\Programs\KUJIMATE. The program writes below its own folder (settings,
; downloads, the user's lists), so it must not land in Program Files.
;
; makensis -DSTAGING=<installed tree> -DVERSION=<x.y.z> -DOUTFILE=<setup.exe>
;          -DFILELIST=<uninstall list .nsh> -DICON=<kujimate.ico> installer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "nsDialogs.nsh"

!define APP "KUJIMATE"
!define EXE "kujimate.exe"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define PROGID "KUJIMATE.SinglesFile"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "Software\${APP}" "InstallDir"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${APP}"
VIAddVersionKey /LANG=1041 "CompanyName" "Kasumiworks"
VIAddVersionKey /LANG=1041 "FileDescription" "${APP} セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "KUJIMATE を起動する"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.DataPage un.DataPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Japanese"

Var RemoveData
Var RemoveDataBox

; A running program holds its executable open; writing over it or removing it would leave a
; half-replaced folder, so both the setup and the uninstaller stop first and say why.
!macro STOP_IF_RUNNING UN
Function ${UN}StopIfRunning
  IfFileExists "$INSTDIR\${EXE}" 0 done
  ClearErrors
  FileOpen $0 "$INSTDIR\${EXE}" a
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONEXCLAMATION "KUJIMATE が起動しています。$\r$\nKUJIMATE を終了してから、もう一度実行してください。" /SD IDOK
    SetErrorLevel 3
    Quit
  ${EndIf}
  FileClose $0
done:
FunctionEnd
!macroend
!insertmacro STOP_IF_RUNNING ""
!insertmacro STOP_IF_RUNNING "un."

Section "KUJIMATE（必須）" SecMain
  SectionIn RO
  Call StopIfRunning
  SetOutPath "$INSTDIR"
  ; The user's lists (UserData) and the downloaded draw files are never part of a copy, so an
  ; installation over an older version leaves them as they are.
  File /r "${STAGING}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetShellVarContext current
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  ; "Open with" for singles files.
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "KUJIMATE シングルリスト"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${EXE},0"
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
  WriteRegStr HKCU "Software\Classes\.csv\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "Software\Classes\Applications\${EXE}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
  WriteRegStr HKCU "Software\Classes\Applications\${EXE}\SupportedTypes" ".csv" ""
  WriteRegStr HKCU "Software\Classes\Applications\${EXE}" "FriendlyAppName" "${APP}"

  WriteRegStr HKCU "Software\${APP}" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "Publisher" "Kasumiworks"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTKEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "デスクトップのショートカット" SecDesktop
  SetShellVarContext current
  CreateShortcut "$DESKTOP\${APP}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecMain} "KUJIMATE 本体（ユーザーごとにインストールします。管理者の権限は要りません）"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "デスクトップに KUJIMATE のショートカットを作ります"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function un.onInit
  StrCpy $RemoveData 0
  ; /REMOVEDATA: a silent removal of the user's data too.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVEDATA" $1
  ${IfNot} ${Errors}
    StrCpy $RemoveData 1
  ${EndIf}
FunctionEnd

Function un.DataPage
  !insertmacro MUI_HEADER_TEXT "ユーザーデータ" "シングルリストとダウンロードしたデータの扱い"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 36u "シングルリスト（UserData フォルダ）、ダウンロードした開催回のデータと、追加したチーム名は、通常は残します。もう一度インストールすると、そのまま使えます。"
  Pop $0
  ${NSD_CreateCheckbox} 0 44u 100% 12u "これらもすべて削除する"
  Pop $RemoveDataBox
  nsDialogs::Show
FunctionEnd

Function un.DataPageLeave
  ${NSD_GetState} $RemoveDataBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $RemoveData 1
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.StopIfRunning
  ; Exactly the files the setup put there.
  !include "${FILELIST}"
  ; What the program wrote for itself: its settings and the downloads' working files.
  Delete "$INSTDIR\SysData\KUJIMATE.ini"
  Delete "$INSTDIR\SysData\bigSettings.ini"
  RMDir /r "$INSTDIR\SysData\Temp"
  ${If} $RemoveData == 1
    RMDir /r "$INSTDIR\UserData"
    RMDir /r "$INSTDIR\SysData"
  ${EndIf}
  Delete "$INSTDIR\uninstall.exe"
  ; Only empty folders go: what the user keeps keeps its folder.
  RMDir "$INSTDIR\SysData"
  RMDir "$INSTDIR"

  SetShellVarContext current
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$DESKTOP\${APP}.lnk"
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegValue HKCU "Software\Classes\.csv\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "Software\Classes\.csv\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\.csv"
  DeleteRegKey HKCU "Software\Classes\Applications\${EXE}"
  DeleteRegKey HKCU "Software\${APP}"
  DeleteRegKey HKCU "${UNINSTKEY}"
SectionEnd
