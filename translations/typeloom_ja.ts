<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CharMap</name>
    <message>
        <source>Symbol, code %1, %2</source>
        <translation>シンボル、コード %1、%2</translation>
    </message>
    <message>
        <source>Code %1 of a symbol font, typed with %2</source>
        <translation>シンボルフォントのコード %1、%2 で入力</translation>
    </message>
</context>
<context>
    <name>ChrMapPrintout</name>
    <message>
        <source>Character Map For Font Name  -  %1</source>
        <translation>フォントの文字マップ  -  %1</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>%1 のエラー</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Browse, preview and compare the installed fonts.</source>
        <translation>インストールされているフォントを一覧、プレビュー、比較します。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>プログラムの名前とバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Font files to open (TrueType, OpenType, Type 1, WOFF); their families are listed for this run, and can be installed for your account.</source>
        <translation>開くフォントファイル (TrueType、OpenType、Type 1、WOFF)。そのファミリーはプログラムを終了するまで一覧に表示され、自分のアカウントにインストールできます。</translation>
    </message>
</context>
<context>
    <name>FavoritesFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>its lock file cannot be made</source>
        <translation>ロックファイルを作成できません</translation>
    </message>
    <message>
        <source>another copy of the program holds its lock</source>
        <translation>プログラムの別のインスタンスがロックしています</translation>
    </message>
</context>
<context>
    <name>FontDetailsText</name>
    <message>
        <source>TrueType</source>
        <translation>TrueType</translation>
    </message>
    <message>
        <source>OpenType/CFF</source>
        <translation>OpenType/CFF</translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>ビットマップ</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>形式: %1</translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n</source>
        <translation>
            <numerusform>スタイル: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n (%1)</source>
        <translation>
            <numerusform>スタイル: %n (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Designer: %1</source>
        <translation>デザイナー: %1</translation>
    </message>
    <message>
        <source>Vendor: %1</source>
        <translation>ベンダー: %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>ライセンス: %1</translation>
    </message>
    <message>
        <source>License address: %1</source>
        <translation>ライセンスのアドレス: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Installed file: %1</source>
        <translation>インストール済みのファイル: %1</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>“%1” is not installed. Install it for your account?</source>
        <translation>「%1」はインストールされていません。自分のアカウントにインストールしますか?</translation>
    </message>
    <message>
        <source>Another version is installed for all users, from %1. Your copy will stand beside it; that file is not changed.</source>
        <translation>別のバージョンが %1 から全ユーザー向けにインストールされています。このコピーはそれとは別にインストールされ、そのファイルは変更されません。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルに書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be installed in %2.

%3</source>
        <translation>%1 を %2 にインストールできませんでした。

%3</translation>
    </message>
    <message>
        <source>Your font folder already holds a different file named %1. Replace it?</source>
        <translation>フォントフォルダーには %1 という名前の別のファイルがすでにあります。置き換えますか?</translation>
    </message>
</context>
<context>
    <name>FontProblems</name>
    <message>
        <source>Installed fonts</source>
        <translation>インストール済みのフォント</translation>
    </message>
    <message>
        <source>Typeloom lists the installed fonts it could read, but %1.</source>
        <translation>Typeloom は読み取れたインストール済みのフォントを表示していますが、%1。</translation>
    </message>
</context>
<context>
    <name>FontconfigLibrary</name>
    <message>
        <source>the saved table of fonts %1 cannot be read: %2</source>
        <translation>保存されたフォント一覧 %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>the table of fonts could not be saved to %1: %2</source>
        <translation>フォント一覧を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>フォルダーがありません</translation>
    </message>
    <message>
        <source>fontconfig could not load its configuration.</source>
        <translation>fontconfig が設定を読み込めませんでした。</translation>
    </message>
    <message>
        <source>the folder could not be listed in full</source>
        <translation>フォルダーの内容をすべて一覧できませんでした</translation>
    </message>
    <message>
        <source>a font folder holds a pipe or a device, on which fontconfig would stall, so its fonts were read without fontconfig; these could not be read: %1</source>
        <translation>フォントフォルダーに fontconfig が停止してしまうパイプまたはデバイスがあるため、そのフォントは fontconfig を使わずに読み込みました。次のものは読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>FontconfigLoadCheck</name>
    <message>
        <source>The font family &quot;%1&quot; is not installed.</source>
        <translation>フォントファミリー「%1」はインストールされていません。</translation>
    </message>
    <message>
        <source>The font files of the family &quot;%1&quot; are no longer on the disk.</source>
        <translation>ファミリー「%1」のフォントファイルはディスク上にもうありません。</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; could not be loaded.</source>
        <translation>ファミリー「%2」のフォントファイル「%1」を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; is no longer on the disk.</source>
        <translation>ファミリー「%2」のフォントファイル「%1」はディスク上にもうありません。</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; cannot be opened: %3</source>
        <translation>ファミリー「%2」のフォントファイル「%1」を開けません: %3</translation>
    </message>
    <message>
        <source>The glyphs of the font file &quot;%1&quot; of the family &quot;%2&quot; cannot be read; the file is damaged.</source>
        <translation>ファミリー「%2」のフォントファイル「%1」のグリフを読み込めません。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; has no characters that can be shown.</source>
        <translation>ファミリー「%2」のフォントファイル「%1」には表示できる文字がありません。</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; was changed on the disk after it was loaded. Start the program again to show it.</source>
        <translation>ファミリー「%2」のフォントファイル「%1」は読み込み後にディスク上で変更されました。表示するにはプログラムを再起動してください。</translation>
    </message>
</context>
<context>
    <name>GuardedFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>It is too large (more than %1 MB).</source>
        <translation>ファイルが大きすぎます (%1 MB を超えています)。</translation>
    </message>
</context>
<context>
    <name>HttpGetPlugin</name>
    <message>
        <source>It is a plug-in for something else.</source>
        <translation>これは別の用途のプラグインです。</translation>
    </message>
    <message>
        <source>Web addresses cannot be read, as the network plug-in %1 could not be loaded: %2</source>
        <translation>ネットワーク プラグイン %1 を読み込めなかったため、Web アドレスを読み取れません: %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
</context>
<context>
    <name>Keystroke</name>
    <message>
        <source>Ctrl+Shift+U, %1</source>
        <translation>Ctrl+Shift+U, %1</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Typeloom   Symbol -&gt; Keystroke: %1</source>
        <translation>Typeloom   文字 -&gt; キー入力: %1</translation>
    </message>
</context>
<context>
    <name>MapSize</name>
    <message>
        <source>Font Size: %1</source>
        <translation>サイズ: %1</translation>
    </message>
</context>
<context>
    <name>OpenedFontFiles</name>
    <message>
        <source>It is not a font file that can be read.</source>
        <translation>読み込めるフォントファイルではありません。</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Error %1: %2</source>
        <translation>エラー %1: %2</translation>
    </message>
</context>
<context>
    <name>PrinterSetupComponent</name>
    <message>
        <source>The printer choice could not be saved in &quot;%1&quot;: %2.</source>
        <translation>選んだプリンターを「%1」に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>%1 のエラー</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF に出力</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Invalid property value: %1</source>
        <translation>プロパティの値が正しくありません: %1</translation>
    </message>
    <message>
        <source>Printer error: %1</source>
        <translation>プリンターのエラー: %1</translation>
    </message>
    <message>
        <source>the printer cannot change while a document is open</source>
        <translation>文書を開いている間はプリンターを変更できません</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>インデックスが範囲外です</translation>
    </message>
    <message>
        <source>orientation %1</source>
        <translation>印刷の向き %1</translation>
    </message>
    <message>
        <source>paper bin %1</source>
        <translation>給紙トレイ %1</translation>
    </message>
    <message>
        <source>the printer offers no colour mode %1</source>
        <translation>このプリンターにはカラーモード %1 がありません</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 部</translation>
    </message>
    <message>
        <source>the printer offers no duplex mode %1</source>
        <translation>このプリンターには両面モード %1 がありません</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>不明な設定</translation>
    </message>
    <message>
        <source>the printer offers no paper size %1</source>
        <translation>このプリンターには用紙サイズ %1 がありません</translation>
    </message>
    <message>
        <source>the printer refused paper size %1</source>
        <translation>プリンターが用紙サイズ %1 を受け付けませんでした</translation>
    </message>
    <message>
        <source>print quality %1</source>
        <translation>印刷品質 %1</translation>
    </message>
    <message>
        <source>the resolution cannot change while a document is open</source>
        <translation>文書を開いている間は解像度を変更できません</translation>
    </message>
    <message>
        <source>the printer offers no resolution of %1 dpi</source>
        <translation>このプリンターには %1 dpi の解像度がありません</translation>
    </message>
    <message>
        <source>scale mode %1</source>
        <translation>単位 %1</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>プリンターがインストールされていません</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not installed any more</source>
        <translation>プリンター「%1」はもうインストールされていません</translation>
    </message>
    <message>
        <source>the document cannot be started on &quot;%1&quot;</source>
        <translation>「%1」で文書を開始できません</translation>
    </message>
    <message>
        <source>the font files of &quot;%1&quot; could not be read</source>
        <translation>「%1」のフォントファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>a new page cannot be started</source>
        <translation>新しいページを開始できません</translation>
    </message>
    <message>
        <source>the document could not be sent to &quot;%1&quot;</source>
        <translation>文書を「%1」に送れませんでした</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; cannot be written: %2</source>
        <translation>PDF ファイル「%1」に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>RenewerDialog</name>
    <message>
        <source>To look for newer versions, set UpdateInformation in the [Addresses] section of Settings.ini.</source>
        <translation>新しいバージョンを確認するには、Settings.ini の [Addresses] セクションで UpdateInformation を設定してください。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Typeloom needs a graphical session: start it from a desktop, or without one through xvfb-run.</source>
        <translation>Typeloom にはグラフィカルセッションが必要です。デスクトップから起動するか、デスクトップがない場合は xvfb-run を使ってください。</translation>
    </message>
    <message>
        <source>Typeloom: no display could be opened (%1 is &quot;%2&quot;).</source>
        <translation>Typeloom: ディスプレイを開けませんでした (%1 は「%2」)。</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>FontName</source>
        <translation>フォント名</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Close on selection</source>
        <translation>選択したら閉じる</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Font Search</source>
        <translation>フォントの検索</translation>
    </message>
    <message>
        <source>Type a few letters of the font name.</source>
        <translation>フォント名の先頭を入力します。</translation>
    </message>
    <message>
        <source>Favorite fonts</source>
        <translation>お気に入りのフォント</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>一覧から削除</translation>
    </message>
    <message>
        <source>Add to Favorite fonts list</source>
        <translation>お気に入りのフォントに追加</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strikethru</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Decrease fontsize</source>
        <translation>フォントを小さく</translation>
    </message>
    <message>
        <source>Increase fontsize</source>
        <translation>フォントを大きく</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;Quick match</source>
        <translation>クイック検索(&amp;Q)</translation>
    </message>
    <message>
        <source>0123456789</source>
        <translation>0123456789</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTY</translation>
    </message>
    <message>
        <source>qwerty</source>
        <translation>qwerty</translation>
    </message>
    <message>
        <source>@#$%Sample12345</source>
        <translation>@#$%サンプル12345</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;TrueType fonts</source>
        <translation>TrueType フォント(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Device fonts</source>
        <translation>デバイスフォント(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Symbol fonts</source>
        <translation>シンボルフォント(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Raster fonts</source>
        <translation>ラスターフォント(&amp;R)</translation>
    </message>
    <message>
        <source>View Chrs</source>
        <translation>文字を表示</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Font &amp;Favorites</source>
        <translation>お気に入りフォント(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Typeloom::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>このコンピューターには %1 を開けるプログラムがありません。</translation>
    </message>
</context>
<context>
    <name>Typeloom::CategoryController</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>Typeloom::FavoritesController</name>
    <message>
        <source>the file could not be read at start-up</source>
        <translation>起動時にファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>This font&apos;s name contains a line break and cannot be kept in the favourites.</source>
        <translation>このフォントの名前には改行が含まれているため、お気に入りに登録できません。</translation>
    </message>
</context>
<context>
    <name>Typeloom::FixedPitchList</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 のエラー</translation>
    </message>
</context>
<context>
    <name>Typeloom::FontFileOpener</name>
    <message>
        <source>%1 cannot be opened as a font.

%2</source>
        <translation>%1 をフォントとして開けません。

%2</translation>
    </message>
</context>
<context>
    <name>Typeloom::HelpCommands</name>
    <message>
        <source>Simple help:</source>
        <translation>簡易ヘルプ:</translation>
    </message>
    <message>
        <source>¯¯¯¯¯¯¯¯¯</source>
        <comment>overline under the heading, as long as the heading</comment>
        <translation>¯¯¯¯¯¯¯¯¯¯</translation>
    </message>
    <message>
        <source>Select font by name or type first few letters of font name</source>
        <translation>フォントを名前で選ぶか、フォント名の最初の数文字を入力します</translation>
    </message>
    <message>
        <source>Copy font name or char</source>
        <translation>フォント名または文字をコピーします</translation>
    </message>
    <message>
        <source>View fonts by type or favorites</source>
        <translation>フォントを種類別またはお気に入りで表示します</translation>
    </message>
    <message>
        <source>View font char map</source>
        <translation>フォントの文字マップを表示します</translation>
    </message>
    <message>
        <source>Print font char map</source>
        <translation>フォントの文字マップを印刷します</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>作者:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>サポート:</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Check For Update (Version [%1.%2.%3] available now)</source>
        <translation>更新の確認 (バージョン [%1.%2.%3] が利用可能です)</translation>
    </message>
    <message>
        <source>Version: %1

A newer version of the &apos;%2&apos; is available now online</source>
        <translation>バージョン: %1

「%2」の新しいバージョンがオンラインで入手できます</translation>
    </message>
    <message>
        <source>New &apos;%1&apos; version available</source>
        <translation>「%1」の新しいバージョンがあります</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>ライセンス: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::Lifecycle</name>
    <message>
        <source>could not save %1: %2</source>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
The changes this run made to it were not kept.</source>
        <translation>「%1」を保存できませんでした: %2。
今回の実行中に加えた変更は保存されていません。</translation>
    </message>
</context>
<context>
    <name>Typeloom::PreviewController</name>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Error displaying font name --&gt;  &apos; %1 &apos;

ERROR: %2
%3


Most probable cause:
You have uninstalled a font you once had on your system.
Would you like to remove the font name from the list now?</source>
        <translation>フォントを表示できません --&gt;  &apos; %1 &apos;

エラー: %2
%3


考えられる原因:
以前システムにあったフォントがアンインストールされています。
このフォント名を一覧から削除しますか?</translation>
    </message>
    <message>
        <source>Font Error</source>
        <translation>フォントのエラー</translation>
    </message>
</context>
<context>
    <name>Typeloom::PrinterSetupDialog</name>
    <message>
        <source>Colour</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>モノクロ</translation>
    </message>
    <message>
        <source>Both sides, long edge</source>
        <translation>両面 (長辺とじ)</translation>
    </message>
    <message>
        <source>Both sides, short edge</source>
        <translation>両面 (短辺とじ)</translation>
    </message>
    <message>
        <source>One side</source>
        <translation>片面</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF に出力</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>縦(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>横(&amp;L)</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>部数</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>両面印刷</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>プリンター(&amp;R):</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>印刷の向き:</translation>
    </message>
    <message>
        <source>P&amp;aper size:</source>
        <translation>用紙サイズ(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>部数(&amp;C):</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>カラー(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Two-sided:</source>
        <translation>両面(&amp;T):</translation>
    </message>
</context>
<context>
    <name>Typeloom::RenewerDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1 の更新</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>インストール済みのバージョン:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>利用可能なバージョン:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Open &amp;Web Page</source>
        <translation>Web ページを開く(&amp;W)</translation>
    </message>
    <message>
        <source>No address for update information is set, so %1 cannot tell whether a newer version exists. </source>
        <translation>更新情報のアドレスが設定されていないため、%1 は新しいバージョンがあるかどうかを確認できません。</translation>
    </message>
    <message>
        <source>Reading the update information from %1…</source>
        <translation>%1 から更新情報を読み込んでいます…</translation>
    </message>
    <message>
        <source>%1 %2 is available. %1 does not install updates itself: get the new version from its web page or through your system&apos;s package manager.</source>
        <translation>%1 %2 が利用可能です。%1 は自分で更新をインストールしません。新しいバージョンは Web ページから、またはシステムのパッケージマネージャーで入手してください。</translation>
    </message>
    <message>
        <source>You have the newest version of %1.</source>
        <translation>%1 は最新のバージョンです。</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>このコンピューターには %1 を開けるプログラムがありません。</translation>
    </message>
</context>
<context>
    <name>Typeloom::SampleLabel</name>
    <message>
        <source>bold italic</source>
        <translation>太字 斜体</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>%1 of %2, %3 points, %4</source>
        <translation>%2 の%1、%3 ポイント、%4</translation>
    </message>
</context>
<context>
    <name>Typeloom::TerminationSignals</name>
    <message>
        <source>Termination signals are already being caught elsewhere.</source>
        <translation>終了シグナルはすでに別の場所で受け取られています。</translation>
    </message>
    <message>
        <source>Cannot catch termination signals: %1</source>
        <translation>終了シグナルを受け取れません: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::UpdateDownload</name>
    <message>
        <source>The answer from %1 is too large to be update information.</source>
        <translation>%1 からの応答は更新情報としては大きすぎます。</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 から時間内に応答がありませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>The update check timed out: %1 did not send its whole answer within %2 seconds.</source>
        <translation>更新の確認がタイムアウトしました: %1 から %2 秒以内に応答が最後まで届きませんでした。</translation>
    </message>
</context>
<context>
    <name>Typeloom::frmTypeloom</name>
    <message>
        <source>Favourite fonts</source>
        <translation>お気に入りのフォント</translation>
    </message>
    <message>
        <source>Your sample text</source>
        <translation>サンプルテキスト</translation>
    </message>
    <message>
        <source>Font list</source>
        <translation>フォント一覧</translation>
    </message>
    <message>
        <source>Quick match list</source>
        <translation>クイック検索の一覧</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>プレビューのサイズ</translation>
    </message>
    <message>
        <source>TrueType fonts</source>
        <translation>TrueType</translation>
    </message>
    <message>
        <source>Device fonts</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Symbol fonts</source>
        <translation>シンボル</translation>
    </message>
    <message>
        <source>Raster fonts</source>
        <translation>ラスター</translation>
    </message>
    <message>
        <source>Font Favorites</source>
        <translation>お気に入りフォント</translation>
    </message>
    <message>
        <source>Print fixed pitch fonts</source>
        <translation>等幅フォントを印刷</translation>
    </message>
    <message>
        <source>Font search</source>
        <translation>フォントの検索</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy Font Name</source>
        <translation>フォント名をコピー</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>View Map</source>
        <translation>文字マップを表示</translation>
    </message>
    <message>
        <source>Fonts beginning with %1</source>
        <translation>%1 で始まるフォント</translation>
    </message>
    <message>
        <source>Character map</source>
        <translation>文字マップ</translation>
    </message>
    <message>
        <source>Character map size</source>
        <translation>文字マップのサイズ</translation>
    </message>
    <message>
        <source>Print Map</source>
        <translation>マップを印刷</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>コピー(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>プリンターの設定...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Font Name</source>
        <translation>フォント名をコピー(&amp;F)</translation>
    </message>
    <message>
        <source>Copy &amp;Selected Char</source>
        <translation>選択した文字をコピー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;View Char Map</source>
        <translation>文字マップを表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu title</comment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry: shows the short help</comment>
        <translation>簡易ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Check For &amp;Update...</source>
        <translation>更新の確認(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Font begins with:</source>
        <translation>フォント名の先頭:</translation>
    </message>
    <message>
        <source>Sample text showing the selected font displayed here.</source>
        <translation>選択したフォントのサンプルです。</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>ファイルのパスをコピー</translation>
    </message>
    <message>
        <source>Install for Me</source>
        <translation>自分用にインストール</translation>
    </message>
</context>
<context>
    <name>UpdateInformation</name>
    <message>
        <source>%1 names no version of %2.</source>
        <translation>%1 には %2 のバージョンが書かれていません。</translation>
    </message>
    <message>
        <source>No update information address is set.</source>
        <translation>更新情報のアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>The update information address %1 is neither an https:// address, a file:// address nor a path from the root.</source>
        <translation>更新情報のアドレス %1 は、https:// のアドレスでも file:// のアドレスでも絶対パスでもありません。</translation>
    </message>
    <message>
        <source>No copy of %1 has been downloaded yet.</source>
        <translation>%1 のコピーはまだダウンロードされていません。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 を読み込めません。</translation>
    </message>
</context>
<context>
    <name>modSect</name>
    <message>
        <source>the file cannot hold the key %1</source>
        <translation>このファイルにはキー %1 を保存できません</translation>
    </message>
</context>
</TS>
