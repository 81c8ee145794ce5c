<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CharMap</name>
    <message>
        <source>Symbol, code %1, %2</source>
        <translation>Símbolo, código %1, %2</translation>
    </message>
    <message>
        <source>Code %1 of a symbol font, typed with %2</source>
        <translation>Código %1 de uma fonte de símbolos, digitado com %2</translation>
    </message>
</context>
<context>
    <name>ChrMapPrintout</name>
    <message>
        <source>Character Map For Font Name  -  %1</source>
        <translation>Mapa de caracteres da fonte  -  %1</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>Erro do %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Browse, preview and compare the installed fonts.</source>
        <translation>Navegue, visualize e compare as fontes instaladas.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>Mostra o nome e a versão do programa e sai.</translation>
    </message>
    <message>
        <source>Font files to open (TrueType, OpenType, Type 1, WOFF); their families are listed for this run, and can be installed for your account.</source>
        <translation>Arquivos de fonte a abrir (TrueType, OpenType, Type 1, WOFF); as famílias deles ficam na lista até o programa ser fechado e podem ser instaladas para a sua conta.</translation>
    </message>
</context>
<context>
    <name>FavoritesFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>its lock file cannot be made</source>
        <translation>não é possível criar o arquivo de bloqueio</translation>
    </message>
    <message>
        <source>another copy of the program holds its lock</source>
        <translation>outra instância do programa está mantendo o bloqueio</translation>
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
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n</source>
        <translation>
            <numerusform>Estilo: %n</numerusform>
            <numerusform>Estilos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n (%1)</source>
        <translation>
            <numerusform>Estilo: %n (%1)</numerusform>
            <numerusform>Estilos: %n (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Designer: %1</source>
        <translation>Designer: %1</translation>
    </message>
    <message>
        <source>Vendor: %1</source>
        <translation>Fornecedor: %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licença: %1</translation>
    </message>
    <message>
        <source>License address: %1</source>
        <translation>Endereço da licença: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>Installed file: %1</source>
        <translation>Arquivo instalado: %1</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>“%1” is not installed. Install it for your account?</source>
        <translation>A fonte “%1” não está instalada. Deseja instalá-la para a sua conta?</translation>
    </message>
    <message>
        <source>Another version is installed for all users, from %1. Your copy will stand beside it; that file is not changed.</source>
        <translation>Outra versão já está instalada para todos os usuários, a partir de %1. A sua cópia ficará ao lado dela; esse arquivo não será alterado.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>%1 could not be installed in %2.

%3</source>
        <translation>Não foi possível instalar %1 em %2.

%3</translation>
    </message>
    <message>
        <source>Your font folder already holds a different file named %1. Replace it?</source>
        <translation>A sua pasta de fontes já contém outro arquivo chamado %1. Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>FontProblems</name>
    <message>
        <source>Installed fonts</source>
        <translation>Fontes instaladas</translation>
    </message>
    <message>
        <source>Typeloom lists the installed fonts it could read, but %1.</source>
        <translation>O Typeloom mostra as fontes instaladas que conseguiu ler, mas %1.</translation>
    </message>
</context>
<context>
    <name>FontconfigLibrary</name>
    <message>
        <source>the saved table of fonts %1 cannot be read: %2</source>
        <translation>não é possível ler a tabela de fontes salva %1: %2</translation>
    </message>
    <message>
        <source>the table of fonts could not be saved to %1: %2</source>
        <translation>não foi possível salvar a tabela de fontes em %1: %2</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>nenhuma pasta</translation>
    </message>
    <message>
        <source>fontconfig could not load its configuration.</source>
        <translation>O fontconfig não conseguiu carregar a sua configuração.</translation>
    </message>
    <message>
        <source>the folder could not be listed in full</source>
        <translation>não foi possível listar a pasta inteira</translation>
    </message>
    <message>
        <source>a font folder holds a pipe or a device, on which fontconfig would stall, so its fonts were read without fontconfig; these could not be read: %1</source>
        <translation>uma pasta de fontes contém um pipe ou um dispositivo no qual o fontconfig travaria, por isso suas fontes foram lidas sem o fontconfig; estas não puderam ser lidas: %1</translation>
    </message>
</context>
<context>
    <name>FontconfigLoadCheck</name>
    <message>
        <source>The font family &quot;%1&quot; is not installed.</source>
        <translation>A família de fontes “%1” não está instalada.</translation>
    </message>
    <message>
        <source>The font files of the family &quot;%1&quot; are no longer on the disk.</source>
        <translation>Os arquivos de fonte da família “%1” não estão mais no disco.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; could not be loaded.</source>
        <translation>Não foi possível carregar o arquivo de fonte “%1” da família “%2”.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; is no longer on the disk.</source>
        <translation>O arquivo de fonte “%1” da família “%2” não está mais no disco.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; cannot be opened: %3</source>
        <translation>Não é possível abrir o arquivo de fonte “%1” da família “%2”: %3</translation>
    </message>
    <message>
        <source>The glyphs of the font file &quot;%1&quot; of the family &quot;%2&quot; cannot be read; the file is damaged.</source>
        <translation>Não é possível ler os glifos do arquivo de fonte “%1” da família “%2”; o arquivo está danificado.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; has no characters that can be shown.</source>
        <translation>O arquivo de fonte “%1” da família “%2” não tem caracteres que possam ser exibidos.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; was changed on the disk after it was loaded. Start the program again to show it.</source>
        <translation>O arquivo de fonte “%1” da família “%2” foi alterado no disco depois de ser carregado. Reinicie o programa para exibi-lo.</translation>
    </message>
</context>
<context>
    <name>GuardedFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>It is too large (more than %1 MB).</source>
        <translation>É grande demais (mais de %1 MB).</translation>
    </message>
</context>
<context>
    <name>HttpGetPlugin</name>
    <message>
        <source>It is a plug-in for something else.</source>
        <translation>É um plug-in para outra finalidade.</translation>
    </message>
    <message>
        <source>Web addresses cannot be read, as the network plug-in %1 could not be loaded: %2</source>
        <translation>Não é possível ler endereços da web, pois o plug-in de rede %1 não pôde ser carregado: %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>não é possível ler o arquivo</translation>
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
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Typeloom   Symbol -&gt; Keystroke: %1</source>
        <translation>Typeloom   Caractere -&gt; Teclas: %1</translation>
    </message>
</context>
<context>
    <name>MapSize</name>
    <message>
        <source>Font Size: %1</source>
        <translation>Tamanho: %1</translation>
    </message>
</context>
<context>
    <name>OpenedFontFiles</name>
    <message>
        <source>It is not a font file that can be read.</source>
        <translation>Não é um arquivo de fonte legível.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Erro %1: %2</translation>
    </message>
</context>
<context>
    <name>PrinterSetupComponent</name>
    <message>
        <source>The printer choice could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Não foi possível salvar a impressora escolhida em “%1”: %2.</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>Erro do %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir em PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Invalid property value: %1</source>
        <translation>Valor de propriedade inválido: %1</translation>
    </message>
    <message>
        <source>Printer error: %1</source>
        <translation>Erro de impressora: %1</translation>
    </message>
    <message>
        <source>the printer cannot change while a document is open</source>
        <translation>a impressora não pode ser trocada enquanto houver um documento aberto</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <source>orientation %1</source>
        <translation>orientação %1</translation>
    </message>
    <message>
        <source>paper bin %1</source>
        <translation>bandeja de papel %1</translation>
    </message>
    <message>
        <source>the printer offers no colour mode %1</source>
        <translation>a impressora não oferece o modo de cor %1</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 cópias</translation>
    </message>
    <message>
        <source>the printer offers no duplex mode %1</source>
        <translation>a impressora não oferece o modo frente e verso %1</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>configuração desconhecida</translation>
    </message>
    <message>
        <source>the printer offers no paper size %1</source>
        <translation>a impressora não oferece o tamanho de papel %1</translation>
    </message>
    <message>
        <source>the printer refused paper size %1</source>
        <translation>a impressora recusou o tamanho de papel %1</translation>
    </message>
    <message>
        <source>print quality %1</source>
        <translation>qualidade de impressão %1</translation>
    </message>
    <message>
        <source>the resolution cannot change while a document is open</source>
        <translation>a resolução não pode mudar enquanto houver um documento aberto</translation>
    </message>
    <message>
        <source>the printer offers no resolution of %1 dpi</source>
        <translation>a impressora não oferece resolução de %1 dpi</translation>
    </message>
    <message>
        <source>scale mode %1</source>
        <translation>unidade de medida %1</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>nenhuma impressora está instalada</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not installed any more</source>
        <translation>a impressora “%1” não está mais instalada</translation>
    </message>
    <message>
        <source>the document cannot be started on &quot;%1&quot;</source>
        <translation>não é possível iniciar o documento em “%1”</translation>
    </message>
    <message>
        <source>the font files of &quot;%1&quot; could not be read</source>
        <translation>não foi possível ler os arquivos da fonte “%1”</translation>
    </message>
    <message>
        <source>a new page cannot be started</source>
        <translation>não é possível iniciar uma nova página</translation>
    </message>
    <message>
        <source>the document could not be sent to &quot;%1&quot;</source>
        <translation>não foi possível enviar o documento para “%1”</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; cannot be written: %2</source>
        <translation>Não é possível gravar o arquivo PDF “%1”: %2</translation>
    </message>
</context>
<context>
    <name>RenewerDialog</name>
    <message>
        <source>To look for newer versions, set UpdateInformation in the [Addresses] section of Settings.ini.</source>
        <translation>Para procurar versões mais recentes, defina UpdateInformation na seção [Addresses] do Settings.ini.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Typeloom needs a graphical session: start it from a desktop, or without one through xvfb-run.</source>
        <translation>O Typeloom precisa de uma sessão gráfica: inicie-o a partir de um ambiente de trabalho ou, sem um, pelo xvfb-run.</translation>
    </message>
    <message>
        <source>Typeloom: no display could be opened (%1 is &quot;%2&quot;).</source>
        <translation>Typeloom: não foi possível abrir nenhuma tela (%1 é “%2”).</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>FontName</source>
        <translation>Nome da fonte</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Close on selection</source>
        <translation>Fechar ao selecionar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Font Search</source>
        <translation>Buscar fonte</translation>
    </message>
    <message>
        <source>Type a few letters of the font name.</source>
        <translation>Digite o começo do nome da fonte.</translation>
    </message>
    <message>
        <source>Favorite fonts</source>
        <translation>Fontes favoritas</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Add to Favorite fonts list</source>
        <translation>Adicionar às fontes favoritas</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Strikethru</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Decrease fontsize</source>
        <translation>Diminuir tamanho</translation>
    </message>
    <message>
        <source>Increase fontsize</source>
        <translation>Aumentar tamanho</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Quick match</source>
        <translation>&amp;Busca rápida</translation>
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
        <translation>@#$%Amostra12345</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;TrueType fonts</source>
        <translation>Fontes &amp;TrueType</translation>
    </message>
    <message>
        <source>&amp;Device fonts</source>
        <translation>Fontes de &amp;dispositivo</translation>
    </message>
    <message>
        <source>&amp;Symbol fonts</source>
        <translation>Fontes de &amp;símbolos</translation>
    </message>
    <message>
        <source>&amp;Raster fonts</source>
        <translation>Fontes de &amp;bitmap</translation>
    </message>
    <message>
        <source>View Chrs</source>
        <translation>Ver caracteres</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Font &amp;Favorites</source>
        <translation>Fontes &amp;favoritas</translation>
    </message>
</context>
<context>
    <name>Typeloom::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>Nenhum programa deste computador abre %1.</translation>
    </message>
</context>
<context>
    <name>Typeloom::CategoryController</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
</context>
<context>
    <name>Typeloom::FavoritesController</name>
    <message>
        <source>the file could not be read at start-up</source>
        <translation>não foi possível ler o arquivo ao iniciar o programa</translation>
    </message>
    <message>
        <source>This font&apos;s name contains a line break and cannot be kept in the favourites.</source>
        <translation>O nome desta fonte contém uma quebra de linha e não pode ser salvo nas fontes favoritas.</translation>
    </message>
</context>
<context>
    <name>Typeloom::FixedPitchList</name>
    <message>
        <source>%1 Error</source>
        <translation>Erro do %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::FontFileOpener</name>
    <message>
        <source>%1 cannot be opened as a font.

%2</source>
        <translation>Não é possível abrir %1 como fonte.

%2</translation>
    </message>
</context>
<context>
    <name>Typeloom::HelpCommands</name>
    <message>
        <source>Simple help:</source>
        <translation>Ajuda rápida:</translation>
    </message>
    <message>
        <source>¯¯¯¯¯¯¯¯¯</source>
        <comment>overline under the heading, as long as the heading</comment>
        <translation>¯¯¯¯¯¯¯¯¯¯¯¯</translation>
    </message>
    <message>
        <source>Select font by name or type first few letters of font name</source>
        <translation>Escolha uma fonte pelo nome ou digite as primeiras letras do nome</translation>
    </message>
    <message>
        <source>Copy font name or char</source>
        <translation>Copie o nome da fonte ou um caractere</translation>
    </message>
    <message>
        <source>View fonts by type or favorites</source>
        <translation>Veja as fontes por tipo ou as favoritas</translation>
    </message>
    <message>
        <source>View font char map</source>
        <translation>Veja o mapa de caracteres de uma fonte</translation>
    </message>
    <message>
        <source>Print font char map</source>
        <translation>Imprima o mapa de caracteres de uma fonte</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Suporte:</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Check For Update (Version [%1.%2.%3] available now)</source>
        <translation>Verificar atualizações (versão [%1.%2.%3] disponível)</translation>
    </message>
    <message>
        <source>Version: %1

A newer version of the &apos;%2&apos; is available now online</source>
        <translation>Versão: %1

Uma versão mais recente do “%2” está disponível on-line</translation>
    </message>
    <message>
        <source>New &apos;%1&apos; version available</source>
        <translation>Nova versão do “%1” disponível</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licença: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::Lifecycle</name>
    <message>
        <source>could not save %1: %2</source>
        <translation>não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
The changes this run made to it were not kept.</source>
        <translation>Não foi possível salvar “%1”: %2.
As alterações feitas nele nesta sessão não foram mantidas.</translation>
    </message>
</context>
<context>
    <name>Typeloom::PreviewController</name>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Error displaying font name --&gt;  &apos; %1 &apos;

ERROR: %2
%3


Most probable cause:
You have uninstalled a font you once had on your system.
Would you like to remove the font name from the list now?</source>
        <translation>Erro ao exibir a fonte --&gt;  &apos; %1 &apos;

ERRO: %2
%3


Causa mais provável:
você desinstalou uma fonte que estava no seu sistema.
Deseja remover agora o nome da fonte da lista?</translation>
    </message>
    <message>
        <source>Font Error</source>
        <translation>Erro de fonte</translation>
    </message>
</context>
<context>
    <name>Typeloom::PrinterSetupDialog</name>
    <message>
        <source>Colour</source>
        <translation>Colorido</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>Both sides, long edge</source>
        <translation>Frente e verso, borda longa</translation>
    </message>
    <message>
        <source>Both sides, short edge</source>
        <translation>Frente e verso, borda curta</translation>
    </message>
    <message>
        <source>One side</source>
        <translation>Só frente</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuração da impressora</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir em PDF</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Retrato</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paisagem</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Cópias</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Impressão frente e verso</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>&amp;Impressora:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientação:</translation>
    </message>
    <message>
        <source>P&amp;aper size:</source>
        <translation>&amp;Tamanho do papel:</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Cópias:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>C&amp;or:</translation>
    </message>
    <message>
        <source>&amp;Two-sided:</source>
        <translation>&amp;Frente e verso:</translation>
    </message>
</context>
<context>
    <name>Typeloom::RenewerDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Atualização do %1</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Versão instalada:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Versão disponível:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>Open &amp;Web Page</source>
        <translation>Abrir página da &amp;web</translation>
    </message>
    <message>
        <source>No address for update information is set, so %1 cannot tell whether a newer version exists. </source>
        <translation>Nenhum endereço de informações de atualização está definido, então o %1 não pode saber se existe uma versão mais recente. </translation>
    </message>
    <message>
        <source>Reading the update information from %1…</source>
        <translation>Lendo as informações de atualização de %1…</translation>
    </message>
    <message>
        <source>%1 %2 is available. %1 does not install updates itself: get the new version from its web page or through your system&apos;s package manager.</source>
        <translation>O %1 %2 está disponível. O %1 não instala atualizações sozinho: obtenha a nova versão na página da web dele ou pelo gerenciador de pacotes do seu sistema.</translation>
    </message>
    <message>
        <source>You have the newest version of %1.</source>
        <translation>Você tem a versão mais recente do %1.</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>Nenhum programa deste computador abre %1.</translation>
    </message>
</context>
<context>
    <name>Typeloom::SampleLabel</name>
    <message>
        <source>bold italic</source>
        <translation>negrito itálico</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>negrito</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>itálico</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 of %2, %3 points, %4</source>
        <translation>%1 de %2, %3 pontos, %4</translation>
    </message>
</context>
<context>
    <name>Typeloom::TerminationSignals</name>
    <message>
        <source>Termination signals are already being caught elsewhere.</source>
        <translation>Os sinais de término já estão sendo capturados em outro lugar.</translation>
    </message>
    <message>
        <source>Cannot catch termination signals: %1</source>
        <translation>Não é possível capturar os sinais de término: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::UpdateDownload</name>
    <message>
        <source>The answer from %1 is too large to be update information.</source>
        <translation>A resposta de %1 é grande demais para ser uma informação de atualização.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>The update check timed out: %1 did not send its whole answer within %2 seconds.</source>
        <translation>A verificação de atualizações expirou: %1 não enviou a resposta completa em %2 segundos.</translation>
    </message>
</context>
<context>
    <name>Typeloom::frmTypeloom</name>
    <message>
        <source>Favourite fonts</source>
        <translation>Fontes favoritas</translation>
    </message>
    <message>
        <source>Your sample text</source>
        <translation>Seu texto de amostra</translation>
    </message>
    <message>
        <source>Font list</source>
        <translation>Lista de fontes</translation>
    </message>
    <message>
        <source>Quick match list</source>
        <translation>Lista da busca rápida</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Tamanho da visualização</translation>
    </message>
    <message>
        <source>TrueType fonts</source>
        <translation>TrueType</translation>
    </message>
    <message>
        <source>Device fonts</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Symbol fonts</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Raster fonts</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Font Favorites</source>
        <translation>Fontes favoritas</translation>
    </message>
    <message>
        <source>Print fixed pitch fonts</source>
        <translation>Imprimir monoespaçadas</translation>
    </message>
    <message>
        <source>Font search</source>
        <translation>Buscar fonte</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy Font Name</source>
        <translation>Copiar o nome da fonte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>View Map</source>
        <translation>Ver o mapa</translation>
    </message>
    <message>
        <source>Fonts beginning with %1</source>
        <translation>Fontes que começam com %1</translation>
    </message>
    <message>
        <source>Character map</source>
        <translation>Mapa de caracteres</translation>
    </message>
    <message>
        <source>Character map size</source>
        <translation>Tamanho do mapa de caracteres</translation>
    </message>
    <message>
        <source>Print Map</source>
        <translation>Imprimir mapa</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Configurar impressora...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy &amp;Font Name</source>
        <translation>Copiar nome da &amp;fonte</translation>
    </message>
    <message>
        <source>Copy &amp;Selected Char</source>
        <translation>Copiar &amp;caractere selecionado</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;View Char Map</source>
        <translation>Exibir mapa de &amp;caracteres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu title</comment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry: shows the short help</comment>
        <translation>&amp;Ajuda rápida</translation>
    </message>
    <message>
        <source>Check For &amp;Update...</source>
        <translation>Verificar a&amp;tualizações...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritas</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar às favoritas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Font begins with:</source>
        <translation>A fonte começa com:</translation>
    </message>
    <message>
        <source>Sample text showing the selected font displayed here.</source>
        <translation>Texto de amostra exibido aqui na fonte selecionada.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir pasta do arquivo</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copiar caminho do arquivo</translation>
    </message>
    <message>
        <source>Install for Me</source>
        <translation>Instalar para mim</translation>
    </message>
</context>
<context>
    <name>UpdateInformation</name>
    <message>
        <source>%1 names no version of %2.</source>
        <translation>%1 não indica nenhuma versão do %2.</translation>
    </message>
    <message>
        <source>No update information address is set.</source>
        <translation>Nenhum endereço de informações de atualização está definido.</translation>
    </message>
    <message>
        <source>The update information address %1 is neither an https:// address, a file:// address nor a path from the root.</source>
        <translation>O endereço de informações de atualização %1 não é um endereço https://, nem file://, nem um caminho absoluto.</translation>
    </message>
    <message>
        <source>No copy of %1 has been downloaded yet.</source>
        <translation>Nenhuma cópia de %1 foi baixada ainda.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Não é possível ler %1.</translation>
    </message>
</context>
<context>
    <name>modSect</name>
    <message>
        <source>the file cannot hold the key %1</source>
        <translation>o arquivo não pode conter a chave %1</translation>
    </message>
</context>
</TS>
